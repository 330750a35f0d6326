// In-memory source.
#include "memory_stream.h"

#include <algorithm>
#include <cstring>

std::size_t MemorySource::ReadSome(std::uint8_t* dst, std::size_t n) {
    // The read is limited by the request, the chunk limit and the bytes left, so for n above 0 it
    // returns 0 only once every byte is taken.
    const std::size_t take = std::min({n, m_maxChunk, m_bytes.size() - m_position});
    if (take > 0)
        std::memcpy(dst, m_bytes.data() + m_position, take);
    m_position += take;
    return take;
}
