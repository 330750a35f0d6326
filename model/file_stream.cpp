// File storage. Platform-specific lines of the model live here and in large_block.cpp, each with a fallback.
#include "file_stream.h"

#include "exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// How much is written before its disk write is started: big enough for few calls, small
// enough that the disk starts early and the page cache holds little that is not on its way.
constexpr std::uint64_t kWriteBackStep = std::uint64_t{8} << 20;
constexpr std::uint64_t kPageSize = 4096;

std::string Describe(const std::filesystem::path& path, const char* action, int error) {
    return "cannot " + std::string(action) + " " + path.string() + ": " +
           std::generic_category().message(error);
}

} // namespace

FileHandle::~FileHandle() {
    if (m_file)
        std::fclose(m_file);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (m_file)
            std::fclose(m_file);
        m_file = other.m_file;
        other.m_file = nullptr;
    }
    return *this;
}

void FileHandle::Close(const std::filesystem::path& pathForMessages) {
    std::FILE* file = m_file;
    m_file = nullptr;
    if (file && std::fclose(file) != 0)
        throw CFileException(Describe(pathForMessages, "close", errno));
}

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::strlen(mode));
    std::FILE* file = _wfopen(path.c_str(), wideMode.c_str());
#else
    std::FILE* file = std::fopen(path.c_str(), mode);
#endif
    if (file)
        std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

FileHandle OpenForLoading(const std::filesystem::path& path, std::uint64_t& size) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec)
        throw CFileException(Describe(path, "open", ec.value()));
    if (!std::filesystem::is_regular_file(status))
        throw CFileException("cannot open " + path.string() + ": not a regular file");
    FileHandle file(OpenFile(path, "rb"));
    if (!file)
        throw CFileException(Describe(path, "open", errno));
    size = std::filesystem::file_size(path, ec);
    if (ec)
        throw CFileException(Describe(path, "read the size of", ec.value()));
    return file;
}

void FlushToDisk(std::FILE* file, const std::filesystem::path& pathForMessages) {
    if (std::fflush(file) != 0)
        throw CFileException(Describe(pathForMessages, "write", errno));
#ifdef _WIN32
    const int failed = _commit(_fileno(file));
#else
    const int failed = fsync(fileno(file));
#endif
    if (failed != 0)
        throw CFileException(Describe(pathForMessages, "flush", errno));
}

void FlushFolderToDisk(const std::filesystem::path& folder) noexcept {
#ifndef _WIN32
    // Best effort: the data itself is already on disk, and a folder that cannot be synced here
    // cannot be made durable any other way.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)folder;
#endif
}

std::size_t FileSource::ReadSome(std::uint8_t* dst, std::size_t n) {
    const std::size_t got = std::fread(dst, 1, n, m_file);
    if (got < n && std::ferror(m_file))
        throw CFileException(std::string("cannot read the file: ") + std::strerror(errno));
    m_remaining = got > m_remaining ? 0 : m_remaining - got;
    return got;
}

void FileSink::WriteAll(const std::uint8_t* src, std::size_t n) {
    while (n > 0) {
        // A big block goes in steps, so that its first megabytes are on their way to the disk
        // while the rest is still being written.
        const auto piece = static_cast<std::size_t>(
            std::min<std::uint64_t>(n, kWriteBackStep - (m_written - m_writtenBack)));
        if (std::fwrite(src, 1, piece, m_file) != piece)
            throw CFileException(std::string("cannot write the file: ") + std::strerror(errno));
        src += piece;
        n -= piece;
        m_written += piece;
        if (m_written - m_writtenBack >= kWriteBackStep)
            StartWriteBack();
    }
}

void FileSink::StartWriteBack() {
    if (std::fflush(m_file) != 0)
        throw CFileException(std::string("cannot write the file: ") + std::strerror(errno));
    // Whole pages only: the next write would otherwise have to wait until the disk has taken
    // the page it shares with the last one.
    const std::uint64_t end = m_written / kPageSize * kPageSize;
#ifdef __linux__
    // Only a start: a failure here shows again, and is reported, at the flush to disk.
    ::sync_file_range(fileno(m_file), static_cast<off64_t>(m_writtenBack),
                      static_cast<off64_t>(end - m_writtenBack), SYNC_FILE_RANGE_WRITE);
#endif
    m_writtenBack = end;
}
