// The archive over contiguous memory and over a source that yields one byte per read.
#include "archive.h"
#include "memory_stream.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every load test runs against both storages: a whole buffer, and one byte at a time.
class ArchiveLoad : public ::testing::TestWithParam<std::size_t> {
protected:
    // The parameter is the most bytes the source yields per read; SIZE_MAX hands over the whole
    // buffer at once.
    MemorySource Source(const Bytes& bytes) { return MemorySource(bytes, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Storage, ArchiveLoad, ::testing::Values(SIZE_MAX, 1, 7), [](const auto& p) {
    return p.param == SIZE_MAX ? std::string("Whole") : "Chunk" + std::to_string(p.param);
});

TEST_P(ArchiveLoad, ReadsLittleEndianValuesInOrder) {
    // Read in order: 0x01, then 34 12 as 0x1234, 78 56 34 12 as 0x12345678, and FE FF FF FF as -2.
    const Bytes bytes{0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF};
    MemorySource source = Source(bytes);
    CArchive ar(source);
    EXPECT_TRUE(ar.IsLoading());
    EXPECT_FALSE(ar.IsStoring());
    EXPECT_EQ(ar.ReadUInt8(), 0x01);
    EXPECT_EQ(ar.ReadUInt16(), 0x1234);
    EXPECT_EQ(ar.ReadUInt32(), 0x12345678u);
    EXPECT_EQ(ar.ReadInt32(), -2);
    EXPECT_EQ(ar.GetPosition(), bytes.size());
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST_P(ArchiveLoad, ValueCutByTheEndRaisesEndOfFileAtItsStart) {
    const Bytes bytes{1, 2, 3, 4, 5, 6};
    MemorySource source = Source(bytes);
    CArchive ar(source);
    // Consumes four of the six bytes, leaving two for the next four-byte read.
    ar.ReadUInt32();
    try {
        ar.ReadUInt32();
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
        // The offset is 4, where the cut value starts, not 6, where the data ends.
        EXPECT_EQ(e.GetOffset(), 4u);
    }
}

TEST_P(ArchiveLoad, ReadReturnsWhatIsLeftAndReadExactlyRaises) {
    Bytes bytes(10000);
    // The values wrap at 256, so each byte still differs from its neighbours.
    std::iota(bytes.begin(), bytes.end(), 0);
    MemorySource source = Source(bytes);
    CArchive ar(source);
    ar.ReadUInt8();
    Bytes big(9000);
    ASSERT_EQ(ar.Read(big.data(), big.size()), 9000u); // crosses the buffer, mostly bypassing it
    EXPECT_TRUE(std::equal(big.begin(), big.end(), bytes.begin() + 1));
    Bytes rest(2000);
    // 10000 bytes minus 1 and 9000 leave 999, so Read returns a short count instead of raising.
    EXPECT_EQ(ar.Read(rest.data(), rest.size()), 999u);
    EXPECT_EQ(rest[998], bytes.back());
    EXPECT_EQ(ar.Read(rest.data(), 0), 0u);
    // ReadExactly raises when the bytes run out, where Read returned fewer.
    EXPECT_THROW(ar.ReadExactly(rest.data(), 1), CArchiveException);
}

TEST(ArchiveStore, WritesLittleEndianAndHandsOverOnClose) {
    MemorySink sink;
    CArchive ar(sink);
    EXPECT_TRUE(ar.IsStoring());
    ar.WriteUInt8(0xAB);
    ar.WriteUInt16(0x1234);
    ar.WriteInt32(-2);
    EXPECT_TRUE(sink.Bytes().empty()); // still buffered
    ar.Close();
    EXPECT_EQ(sink.Bytes(), (Bytes{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(ArchiveStore, MixedSmallAndLargeWritesKeepTheirOrder) {
    Bytes big(5000);
    std::iota(big.begin(), big.end(), 3);
    MemorySink sink;
    CArchive ar(sink);
    Bytes expected;
    // Writes 3000 single bytes, then a 5000-byte block, then a 10-byte block, in that order.
    for (int i = 0; i < 3000; ++i) { // fills and flushes the buffer several times
        ar.WriteUInt8(static_cast<std::uint8_t>(i));
        expected.push_back(static_cast<std::uint8_t>(i));
    }
    ar.Write(big.data(), big.size());
    expected.insert(expected.end(), big.begin(), big.end());
    ar.Write(big.data(), 10);
    expected.insert(expected.end(), big.begin(), big.begin() + 10);
    ar.Close();
    EXPECT_EQ(sink.Bytes(), expected);
    // The position counts every byte written, whether it went through the buffer or not.
    EXPECT_EQ(ar.GetPosition(), expected.size());

    // Reading everything back through a source gives the same bytes.
    MemorySource source(sink.Bytes());
    CArchive back(source);
    Bytes read(expected.size());
    back.ReadExactly(read.data(), read.size());
    EXPECT_EQ(read, expected);
}

} // namespace
