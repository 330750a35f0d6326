// Files as archive storage: opening by path, reading, writing and flushing to disk.
#pragma once

#include "byte_stream.h"

#include <cstdio>
#include <filesystem>

// Owns one open C file handle and closes it on destruction (errors on that close are ignored;
// call Close to see them).
class FileHandle {
public:
    FileHandle() = default;
    FileHandle(std::FILE* file) : m_file(file) {}
    FileHandle(FileHandle&& other) noexcept : m_file(other.m_file) { other.m_file = nullptr; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    std::FILE* Get() const { return m_file; }
    explicit operator bool() const { return m_file != nullptr; }
    // Closes the file; throws CFileException when the close reports an error.
    void Close(const std::filesystem::path& pathForMessages);

private:
    std::FILE* m_file = nullptr;
};

// Opens a file with an fopen mode ("rb", "r+b", "wbx"), with wide paths on Windows. The
// stream is unbuffered: the archive does its own buffering. Returns null on failure.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// Opens a regular file for loading. Anything else (a folder, a pipe, a device) would block
// or never end, so it is refused with CFileException, as is a file that cannot be opened.
FileHandle OpenForLoading(const std::filesystem::path& path, std::uint64_t& size);

// Forces written data to the disk (fsync where the platform has it); throws CFileException.
void FlushToDisk(std::FILE* file, const std::filesystem::path& pathForMessages);

// Makes a rename inside the folder durable (POSIX); a no-op where the platform has no such call.
void FlushFolderToDisk(const std::filesystem::path& folder) noexcept;

class FileSource : public ByteSource {
public:
    FileSource(std::FILE* file, std::uint64_t size) : m_file(file), m_remaining(size) {}
    std::size_t ReadSome(std::uint8_t* dst, std::size_t n) override;
    std::uint64_t Remaining() const override { return m_remaining; }

private:
    std::FILE* m_file;
    std::uint64_t m_remaining;
};

// Writes to an open file. On Linux it also starts the disk write of every few MiB as soon as
// they are written, so that the flush before a save's replace waits only for the last of them.
class FileSink : public ByteSink {
public:
    explicit FileSink(std::FILE* file) : m_file(file) {}
    void WriteAll(const std::uint8_t* src, std::size_t n) override;

private:
    void StartWriteBack();

    std::FILE* m_file;
    std::uint64_t m_written = 0;     // bytes handed to the file so far
    std::uint64_t m_writtenBack = 0; // of which the disk write has been started
};
