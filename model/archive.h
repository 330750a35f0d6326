// A buffered little-endian byte stream over one source or sink, in load or store mode for life.
#pragma once

#include "byte_stream.h"
#include "exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads or writes fixed-width little-endian values and raw blocks through a 4096-byte buffer.
// Reading past the end throws CArchiveException(endOfFile); storage errors throw CFileException.
// The archive does not own its source or sink. A storing archive must be closed to hand over
// its last bytes; destroying it without Close drops them (an error path never flushes).
class CArchive {
public:
    static constexpr std::size_t kBufferSize = 4096;

    explicit CArchive(ByteSource& source);
    explicit CArchive(ByteSink& sink);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_source != nullptr; }
    bool IsStoring() const { return m_sink != nullptr; }

    // Each read throws endOfFile when fewer bytes than its width are left; the bytes that were
    // there are consumed.
    std::uint8_t ReadUInt8() {
        std::uint8_t b[1];
        ReadFixed<1>(b);
        return b[0];
    }
    std::uint16_t ReadUInt16() {
        std::uint8_t b[2];
        ReadFixed<2>(b);
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }
    std::uint32_t ReadUInt32() {
        std::uint8_t b[4];
        ReadFixed<4>(b);
        return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
               (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

    void WriteUInt8(std::uint8_t value) { WriteFixed<1>(&value); }
    void WriteUInt16(std::uint16_t value) {
        const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
        WriteFixed<2>(b);
    }
    void WriteUInt32(std::uint32_t value) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 24)};
        WriteFixed<4>(b);
    }
    void WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

    // Copies the next n bytes into dst and returns how many were copied: fewer only at the end
    // of the input, and then nothing is raised. Large blocks bypass the buffer.
    std::size_t Read(void* dst, std::size_t n);
    // Read that throws endOfFile unless all n bytes arrive.
    void ReadExactly(void* dst, std::size_t n);

    void Write(const void* src, std::size_t n);

    // Storing: hands every buffered byte to the sink. The archive is not used afterwards.
    void Close();

    // Bytes consumed (loading) or produced (storing) so far.
    std::uint64_t GetPosition() const { return m_position; }
    // Loading: bytes left in the input after the current position.
    std::uint64_t GetRemaining() const { return (m_end - m_next) + m_source->Remaining(); }

private:
    // Inline for the common case, a value wholly inside the buffer: a file of a million small
    // sections makes several million of these calls. Everything else goes to ReadValue.
    template <std::size_t W> void ReadFixed(std::uint8_t* dst) {
        if (m_end - m_next >= W) {
            std::memcpy(dst, m_buffer.data() + m_next, W);
            m_next += W;
            m_position += W;
        } else {
            ReadValue(dst, W);
        }
    }
    template <std::size_t W> void WriteFixed(const std::uint8_t* src) {
        if (kBufferSize - m_next >= W) {
            std::memcpy(m_buffer.data() + m_next, src, W);
            m_next += W;
            m_position += W;
        } else {
            WriteValue(src, W);
        }
    }
    // Makes at least n (at most kBufferSize) bytes available in the buffer; false at the end.
    bool Fill(std::size_t n);
    void ReadValue(std::uint8_t* dst, std::size_t width);
    void WriteValue(const std::uint8_t* src, std::size_t width);
    void Flush();

    ByteSource* m_source = nullptr;
    ByteSink* m_sink = nullptr;
    std::array<std::uint8_t, kBufferSize> m_buffer{};
    std::size_t m_next = 0; // loading: next unread byte; storing: next free byte
    std::size_t m_end = 0;  // loading: end of the valid bytes
    std::uint64_t m_position = 0;
};
