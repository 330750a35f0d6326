// In-memory storage for archives: used by tests, the fuzzer and anything that saves to memory.
#pragma once

#include "byte_stream.h"

#include <cstdint>
#include <span>
#include <vector>

// Reads from a byte span that outlives it. maxChunk limits every ReadSome, so tests can feed
// an archive one byte at a time.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes, std::size_t maxChunk = SIZE_MAX)
        : m_bytes(bytes), m_maxChunk(maxChunk == 0 ? 1 : maxChunk) {}

    std::size_t ReadSome(std::uint8_t* dst, std::size_t n) override;
    std::uint64_t Remaining() const override { return m_bytes.size() - m_position; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_maxChunk;
    std::size_t m_position = 0;
};

// Appends everything written to a vector.
class MemorySink : public ByteSink {
public:
    void WriteAll(const std::uint8_t* src, std::size_t n) override {
        m_bytes.insert(m_bytes.end(), src, src + n);
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
