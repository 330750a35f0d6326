// Runs the built kelvane-grid as a child process that a test waits for (with or without a
// deadline) or kills; its exit, stdout and stderr are collected.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ToolExit {
    int code = -1;   // the exit code, or -1 when a signal ended the process
    int signal = 0;  // the signal that ended it, or 0
    std::string out; // what it printed on stdout
    std::string err; // and on stderr
};

// One run of the tool, its output going to files in `scratch`. The destructor kills a process
// that is still running, so a failed test never leaves one behind.
class ToolProcess {
public:
    ToolProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch);
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;
    ~ToolProcess();

    // Waits until the process ends.
    ToolExit Wait();
    // Waits until the process ends or the time is up; empty when it is still running.
    std::optional<ToolExit> WaitFor(std::chrono::milliseconds limit);
    // Sends SIGKILL and collects the process.
    ToolExit Kill();

private:
    ToolExit Collect(int status);

    pid_t m_pid = -1;
    std::filesystem::path m_out;
    std::filesystem::path m_err;
};
