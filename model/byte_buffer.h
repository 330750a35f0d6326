// An owned block of bytes of fixed size, allocated once and never zero-filled first.
#pragma once

#include "large_block.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Frees a buffer the way it was allocated: mapped (its size recorded) or with new[].
struct ByteBufferRelease {
    std::size_t mappedSize = 0;
    void operator()(std::uint8_t* data) const noexcept {
        if (mappedSize)
            UnmapLargeBlock(data, mappedSize);
        else
            delete[] data;
    }
};

class ByteBuffer {
public:
    // From this size on a payload gets a mapping of its own, faulted in with one call and backed
    // by big pages where it spans whole 2 MiB ranges (see large_block.h); smaller ones use the heap.
    // 128 KiB is where glibc's malloc would map a block by itself too, a fault per page.
    static constexpr std::size_t kLargeSize = std::size_t{128} << 10;

    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) : m_size(size) {
        if (size >= kLargeSize) {
            m_data.reset(MapLargeBlock(size));
            if (m_data) {
                m_data.get_deleter().mappedSize = size;
                return;
            }
        }
        if (size)
            m_data.reset(new std::uint8_t[size]);
    }

    std::uint8_t* data() { return m_data.get(); }
    const std::uint8_t* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }

private:
    std::unique_ptr<std::uint8_t[], ByteBufferRelease> m_data;
    std::size_t m_size = 0;
};
