// Safe replacement of a file through a temporary file and an atomic rename.
#include "safe_file_writer.h"

#include "exceptions.h"
#include "file_stream.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kWriteBufferSize = std::size_t{64} << 10;

std::string FailureText(const fs::path& path, const char* action, int error) {
    return "cannot " + std::string(action) + " " + path.string() + ": " +
           std::generic_category().message(error);
}

// Checks the target before anything is written and returns the file that will be replaced.
fs::path CheckTarget(const fs::path& target, SaveTarget rule) {
    std::error_code ec;
    const auto status = fs::status(target, ec);
    if (!fs::exists(status)) {
        if (rule == SaveTarget::mustExist)
            throw CFileException("cannot save to " + target.string() + ": the file no longer exists");
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw CFileException(FailureText(target, "save to", ec.value()));
        return target;
    }
    if (!fs::is_regular_file(status))
        throw CFileException("cannot save to " + target.string() + ": not a regular file");
    // Opening for update neither creates nor empties: it only proves the file is writable.
    FileHandle probe(OpenFile(target, "r+b"));
    if (!probe)
        throw CFileException(FailureText(target, "open for writing", errno));
    const fs::path real = fs::canonical(target, ec);
    return ec ? target : real;
}

std::string TemporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".~%08x%04x.tmp", seed, counter++ & 0xFFFFu);
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + string.
    std::string name(1, '.');
    name += target.filename().string();
    name += suffix;
    return name;
}

// Creates a new temporary file beside the target; never opens one that exists already.
FileHandle CreateTemporary(const fs::path& target, fs::path& temporary) {
    const fs::path folder = target.parent_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = folder / TemporaryName(target);
        FileHandle file(OpenFile(temporary, "wbx"));
        if (file)
            return file;
        if (errno != EEXIST)
            throw CFileException(FailureText(target, "create a file beside", errno));
    }
    throw CFileException("cannot create a temporary file beside " + target.string());
}

} // namespace

bool IsTemporaryFileFor(const fs::path& candidate, const fs::path& target) {
    const std::string name = candidate.filename().string();
    std::string prefix(1, '.');
    prefix += target.filename().string();
    prefix += ".~";
    return name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - 4, 4, ".tmp") == 0;
}

void ReplaceFileSafely(const fs::path& target, SaveTarget rule, const std::function<void(ByteSink&)>& produce,
                       const std::function<std::unique_ptr<ByteSink>(ByteSink&)>& wrap) {
    const fs::path real = CheckTarget(target, rule);
    std::error_code ec;
    const auto oldStatus = fs::status(real, ec);
    const bool replacing = !ec && fs::exists(oldStatus);

    fs::path temporary;
    FileHandle file = CreateTemporary(real, temporary);
    try {
        // The archive hands over 4 KiB at a time; gathering them into bigger writes halves
        // the cost of writing a file of many small sections.
        std::setvbuf(file.Get(), nullptr, _IOFBF, kWriteBufferSize);
        FileSink fileSink(file.Get());
        if (wrap) {
            const auto wrapped = wrap(fileSink);
            produce(*wrapped);
        } else {
            produce(fileSink);
        }
        FlushToDisk(file.Get(), temporary);
        file.Close(temporary);
        if (replacing) {
            fs::permissions(temporary, oldStatus.permissions(), fs::perm_options::replace, ec);
            if (ec)
                throw CFileException(FailureText(temporary, "set the permissions of", ec.value()));
        }
        fs::rename(temporary, real, ec);
        if (ec)
            throw CFileException(FailureText(real, "replace", ec.value()));
    } catch (...) {
        file = FileHandle();
        fs::remove(temporary, ec);
        throw;
    }
    FlushFolderToDisk(real.parent_path());
}
