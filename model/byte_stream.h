// The storage an archive reads from or writes to: a file, or memory for tests and the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

// Where loaded bytes come from. Used by one archive at a time; not thread-safe.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Copies up to n bytes into dst and returns how many; fewer than n is allowed at any time,
    // 0 only at the end of the input. A failing read throws CFileException.
    virtual std::size_t ReadSome(std::uint8_t* dst, std::size_t n) = 0;

    // Bytes left to read. Lengths in the file are checked against it before memory is reserved.
    virtual std::uint64_t Remaining() const = 0;
};

// Where stored bytes go. Used by one archive at a time; not thread-safe.
class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Writes all n bytes or throws CFileException; a short write is a failure.
    virtual void WriteAll(const std::uint8_t* src, std::size_t n) = 0;
};
