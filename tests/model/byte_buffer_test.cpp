// Payload buffers on both sides of the size from which they are mapped by themselves.
#include "byte_buffer.h"
#include "section_test_support.h"
#include "svgm_section.h"
#include "wknf_section.h"

#include <gtest/gtest.h>

namespace {

using fixtures::Bytes;

Bytes Pattern(std::size_t n) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 12));
    return bytes;
}

// Sizes around the mapping threshold, one that ends inside a 2 MiB range and one past several.
const std::size_t kSizes[] = {ByteBuffer::kLargeSize - 1, ByteBuffer::kLargeSize, ByteBuffer::kLargeSize + 1,
                              (std::size_t{2} << 20) + 3 * 4096 + 5, (std::size_t{5} << 20) + 1};

TEST(ByteBuffer, PayloadsOfEverySizeRoundTripByteForByte) {
    for (std::size_t size : kSizes) {
        const Bytes svgm = fixtures::Svgm(Pattern(size));
        auto loaded = LoadSection<CSVGMSection>(svgm);
        EXPECT_EQ(loaded.consumed, svgm.size()) << size;
        EXPECT_EQ(StoreSection(*loaded.section), svgm) << size;

        // WKNF rounds its payload up past the stated length; the fill bytes travel too.
        const Bytes payload = Pattern(size + (4 - size % 4) % 4);
        const Bytes wknf = fixtures::Wknf(static_cast<std::int32_t>(size), payload);
        EXPECT_EQ(StoreSection(*LoadSection<CWKNFSection>(wknf, 4096).section), wknf) << size;
    }
}

TEST(ByteBuffer, MovedBuffersKeepTheirBytesAndFreeOnce) {
    for (std::size_t size : kSizes) {
        ByteBuffer a(size);
        for (std::size_t i = 0; i < size; i += 4096)
            a.data()[i] = static_cast<std::uint8_t>(i >> 12);
        ByteBuffer b(std::move(a));
        ByteBuffer c(16);
        c = std::move(b); // frees the small buffer, takes over the big one
        ASSERT_EQ(c.size(), size);
        for (std::size_t i = 0; i < size; i += 4096)
            ASSERT_EQ(c.data()[i], static_cast<std::uint8_t>(i >> 12)) << size << " at " << i;
    }
}

} // namespace
