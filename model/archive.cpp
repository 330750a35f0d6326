// Buffered little-endian reads and writes over a ByteSource or ByteSink.
#include "archive.h"

#include <algorithm>
#include <cstring>
#include <string>

CArchive::CArchive(ByteSource& source) : m_source(&source) {}

CArchive::CArchive(ByteSink& sink) : m_sink(&sink) {}

// Keeps the unread bytes, moves them to the front, then reads until at least n are buffered.
// Example: m_next 4090, m_end 4096 and n 8 move 6 bytes to 0..5, set m_end to 6, then read until
// m_end reaches 8.
bool CArchive::Fill(std::size_t n) {
    if (m_end - m_next >= n)
        return true;
    const std::size_t left = m_end - m_next;
    // The unread bytes can overlap their new place, so this needs memmove rather than memcpy.
    std::memmove(m_buffer.data(), m_buffer.data() + m_next, left);
    m_next = 0;
    m_end = left;
    while (m_end < n) {
        const std::size_t got = m_source->ReadSome(m_buffer.data() + m_end, kBufferSize - m_end);
        if (got == 0)
            return false;
        m_end += got;
    }
    return true;
}

void CArchive::ReadValue(std::uint8_t* dst, std::size_t width) {
    if (!Fill(width)) {
        // The exception reports where the value began. The partial bytes are still consumed, so
        // the position and the buffer both end up past them.
        const std::uint64_t start = m_position;
        m_position += m_end - m_next;
        m_next = m_end;
        throw CArchiveException(CArchiveException::endOfFile, start,
                                "the file ends inside a " + std::to_string(width * 8) + "-bit value");
    }
    std::memcpy(dst, m_buffer.data() + m_next, width);
    m_next += width;
    m_position += width;
}

std::size_t CArchive::Read(void* dst, std::size_t n) {
    if (n == 0)
        return 0;
    auto* out = static_cast<std::uint8_t*>(dst);
    // Buffered bytes are served first, and they may already cover all n.
    std::size_t done = std::min(n, m_end - m_next);
    std::memcpy(out, m_buffer.data() + m_next, done);
    m_next += done;
    while (done < n) {
        const std::size_t want = n - done;
        if (want >= kBufferSize) {
            // Big blocks go straight from the source into place instead of through the buffer.
            const std::size_t got = m_source->ReadSome(out + done, want);
            if (got == 0)
                break;
            done += got;
        } else {
            // This branch is reached only once the buffer is drained, so the buffer is refilled
            // from its start.
            m_next = m_end = 0;
            const std::size_t got = m_source->ReadSome(m_buffer.data(), kBufferSize);
            if (got == 0)
                break;
            m_end = got;
            // Any surplus past take stays buffered between m_next and m_end for the next read.
            const std::size_t take = std::min(want, got);
            std::memcpy(out + done, m_buffer.data(), take);
            m_next = take;
            done += take;
        }
    }
    // The position counts only delivered bytes, and a short count means the source ended.
    m_position += done;
    return done;
}

void CArchive::ReadExactly(void* dst, std::size_t n) {
    // The start is taken before Read advances m_position, so the error points at the block's first
    // byte.
    const std::uint64_t start = m_position;
    if (Read(dst, n) != n)
        throw CArchiveException(CArchiveException::endOfFile, start,
                                "the file ends inside a block of " + std::to_string(n) + " bytes");
}

void CArchive::WriteValue(const std::uint8_t* src, std::size_t width) {
    // A value never straddles a flush: the buffer is emptied whenever its free tail is too short
    // for the value.
    if (kBufferSize - m_next < width)
        Flush();
    std::memcpy(m_buffer.data() + m_next, src, width);
    m_next += width;
    m_position += width;
}

void CArchive::Write(const void* src, std::size_t n) {
    if (n == 0)
        return;
    const auto* in = static_cast<const std::uint8_t*>(src);
    if (n >= kBufferSize) {
        // Buffered bytes are handed over before the large block, so the sink receives everything
        // in write order.
        Flush();
        m_sink->WriteAll(in, n);
    } else {
        if (kBufferSize - m_next < n)
            Flush();
        std::memcpy(m_buffer.data() + m_next, in, n);
        m_next += n;
    }
    m_position += n;
}

void CArchive::Flush() {
    if (m_next > 0) {
        // Forget the bytes first: after a failed write the archive holds nothing to hand over.
        const std::size_t n = m_next;
        m_next = 0;
        m_sink->WriteAll(m_buffer.data(), n);
    }
}

void CArchive::Close() {
    // A loading archive holds nothing to hand over.
    if (IsStoring())
        Flush();
}
