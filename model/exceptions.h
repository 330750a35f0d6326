// The two errors of the file layer: a malformed input, and a file that cannot be used.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The input ended inside a value or a block, or a length cannot describe the bytes that are left.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile = 3, badFormat = 8 };

    CArchiveException(Cause cause, std::uint64_t offset, const std::string& what)
        : std::runtime_error(what), m_cause(cause), m_offset(offset) {}

    Cause GetCause() const { return m_cause; }
    // Offset of the first byte of the read that failed.
    std::uint64_t GetOffset() const { return m_offset; }

private:
    Cause m_cause;
    std::uint64_t m_offset;
};

// A file could not be opened, read, written, flushed or replaced.
class CFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
