// fork, exec, a blocking or polling wait, and SIGKILL.
#include "tool_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void ExecTool(const std::vector<std::string>& args, const std::string& out,
                           const std::string& err) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nullFd = ::open("/dev/null", O_RDONLY);
    if (outFd < 0 || errFd < 0 || nullFd < 0 || ::dup2(nullFd, 0) < 0 || ::dup2(outFd, 1) < 0 ||
        ::dup2(errFd, 2) < 0)
        ::_exit(127);
    std::string program = KELVANE_GRID_PATH;
    std::vector<std::string> copies(args);
    std::vector<char*> argv{program.data()};
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

} // namespace

ToolProcess::ToolProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch)
    : m_out(scratch / "tool.stdout"), m_err(scratch / "tool.stderr") {
    m_pid = ::fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0)
        ExecTool(args, m_out.string(), m_err.string());
}

ToolProcess::~ToolProcess() {
    if (m_pid > 0) {
        try {
            Kill();
        } catch (const std::exception&) {
            // Nothing more can be done from a destructor; the process has had its SIGKILL.
        }
    }
}

ToolExit ToolProcess::Wait() {
    int status = 0;
    if (::waitpid(m_pid, &status, 0) != m_pid)
        throw std::runtime_error("waitpid failed");
    return Collect(status);
}

std::optional<ToolExit> ToolProcess::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid)
            return Collect(status);
        if (done < 0)
            throw std::runtime_error("waitpid failed");
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ToolExit ToolProcess::Kill() {
    ::kill(m_pid, SIGKILL);
    return Wait();
}

ToolExit ToolProcess::Collect(int status) {
    m_pid = -1;
    ToolExit result;
    if (WIFEXITED(status))
        result.code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    result.out = Slurp(m_out);
    result.err = Slurp(m_err);
    std::error_code ec;
    std::filesystem::remove(m_out, ec);
    std::filesystem::remove(m_err, ec);
    return result;
}
