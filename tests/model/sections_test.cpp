// Each section kind consumes exactly its bytes and writes back exactly what it should.
#include "section_test_support.h"

#include "drls_section.h"
#include "lptb_section.h"
#include "res_section.h"
#include "section_io.h"
#include "svgm_section.h"
#include "wknf_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fixtures;

namespace {

// Exact multiples of four, -4 and INT32_MIN among them, come back unchanged, and other positives
// go up to the next multiple. Negative non-multiples do not follow a plain ceiling: -1 to -3 and
// -5 give 0, while -9 gives -4. The result is 64-bit, so INT32_MAX becomes 2147483648 without
// overflow.
TEST(RoundUpToFour, MatchesTheGameForPositiveAndNegativeLengths) {
    const struct {
        std::int32_t in;
        std::int64_t out;
    } cases[] = {{0, 0},
                 {5, 8},
                 {7, 8},
                 {8, 8},
                 {173, 176},
                 {176, 176},
                 {177, 180},
                 {-1, 0},
                 {-2, 0},
                 {-3, 0},
                 {-4, -4},
                 {-5, 0},
                 {-9, -4},
                 {INT32_MAX, 2147483648LL},
                 {INT32_MIN, INT32_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundUpToFour(c.in), c.out) << c.in;
}

// consumed is the 12-byte header plus the payload read. An SVGM reads exactly its length, so 12 +
// 5 = 17. A WKNF reads its length rounded up to four, so 5 reads 8 and -1 reads nothing. The first
// byte, 'F' for the reversed WKNF tag, tells the kinds apart.
TEST(OpaqueSections, RoundTripByteForByte) {
    const struct {
        const char* name;
        Bytes bytes;
        std::uint64_t consumed;
    } cases[] = {
        {"svgm", Svgm(Text("hello")), 17},
        {"svgm-empty", Svgm({}), 12},
        {"wknf-5-reads-8", Wknf(5, Text("abcdefgh")), 20},
        {"wknf-8", Wknf(8, Text("abcdefgh")), 20},
        {"wknf-0", Wknf(0, {}), 12},
        {"wknf-minus-1-reads-0", Wknf(-1, {}), 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool wknf = c.bytes[0] == 'F';
        if (wknf) {
            auto loaded = LoadSection<CWKNFSection>(c.bytes);
            EXPECT_EQ(loaded.consumed, c.consumed);
            EXPECT_EQ(StoreSection(*loaded.section), c.bytes);
        } else {
            auto loaded = LoadSection<CSVGMSection>(c.bytes);
            EXPECT_EQ(loaded.consumed, c.consumed);
            EXPECT_EQ(StoreSection(*loaded.section), c.bytes);
        }
    }
}

// A reserved word of 7 is read and then dropped; the store writes zero there, just as a
// default-built SVGM has.
TEST(OpaqueSections, ReservedWordComesBackAsZero) {
    const Bytes in = Cat({Header("MGVS", 2, 7), Text("ab")});
    auto loaded = LoadSection<CSVGMSection>(in);
    EXPECT_EQ(StoreSection(*loaded.section), Svgm(Text("ab")));
}

TEST(OpaqueSections, InputEndingInsideHeaderOrPayload) {
    const Bytes svgm = Svgm(Text("payload"));
    const Bytes wknf5 = Wknf(5, Text("abcdefgh"));
    // Inside the reserved word or the length: end of file. Between the length and the payload,
    // or inside it, the size is known to exceed what is left: a format error, found before
    // anything is allocated. A WKNF of length 5 needs all 8 bytes even when it stands last.
    const struct {
        const Bytes& bytes;
        std::ptrdiff_t cut;
        CArchiveException::Cause cause;
    } cases[] = {{svgm, 6, CArchiveException::endOfFile},   {svgm, 10, CArchiveException::endOfFile},
                 {svgm, 12, CArchiveException::badFormat},  {svgm, 15, CArchiveException::badFormat},
                 {wknf5, 12, CArchiveException::badFormat}, {wknf5, 17, CArchiveException::badFormat}};
    // Cuts at 6 and 10 fall in the reserved word (bytes 4 to 7) and in the length (8 to 11). Cuts
    // at 12 and 15 leave 0 and 3 of the 7 payload bytes. Cut 17 leaves all 5 stated WKNF bytes and
    // still fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        const Bytes prefix(c.bytes.begin(), c.bytes.begin() + c.cut);
        try {
            if (c.bytes[0] == 'F')
                LoadSection<CWKNFSection>(prefix);
            else
                LoadSection<CSVGMSection>(prefix);
            FAIL() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), c.cause);
        }
    }
}

// -1 is a negative size, and 100 exceeds the 5 bytes left. A WKNF of -9 rounds to -4, which is
// still negative, whereas -1 rounded to 0 earlier. INT32_MAX exceeds what follows for both kinds.
// All of these are format errors, not end of file.
TEST(OpaqueSections, ImpossiblePayloadSizeIsAFormatErrorWithoutAllocation) {
    for (const Bytes& bytes : {Header("MGVS", -1), Cat({Header("MGVS", 100), Text("short")}),
                               Header("FNKW", -9), Header("MGVS", INT32_MAX), Header("FNKW", INT32_MAX)}) {
        try {
            if (bytes[0] == 'F')
                LoadSection<CWKNFSection>(bytes);
            else
                LoadSection<CSVGMSection>(bytes);
            FAIL() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.GetCause(), CArchiveException::badFormat) << e.what();
        }
    }
}

// Lengths 0 and -5 read only the header and leave "next" unread. In the last case the whole input
// is consumed even though the length says 99. The store keeps 99, zeroes the reserved word and
// gives the child the default tag Lpro builds in place of XXXX.
TEST(LPTB, ChildOnlyForPositiveLengthAndAlwaysWrittenAsORPL) {
    {
        auto loaded = LoadSection<CLPTBSection>(Lptb(Text("xyz")));
        ASSERT_NE(loaded.section->GetChild(), nullptr);
        EXPECT_EQ(StoreSection(*loaded.section), Lptb(Text("xyz")));
    }
    for (std::int32_t length : {0, -5}) {
        const Bytes in = Cat({EmptyLptb(length), Text("next")});
        auto loaded = LoadSection<CLPTBSection>(in);
        EXPECT_EQ(loaded.consumed, 12u);
        EXPECT_EQ(loaded.section->GetChild(), nullptr);
        EXPECT_EQ(StoreSection(*loaded.section), EmptyLptb(length));
    }
    {
        // A foreign nested tag, a length that disagrees with the child, a reserved word of 7.
        const Bytes in = Cat({Header("BTPL", 99, 7), Lpro(Text("ab"), "XXXX")});
        auto loaded = LoadSection<CLPTBSection>(in);
        EXPECT_EQ(loaded.consumed, in.size());
        EXPECT_EQ(StoreSection(*loaded.section), Cat({Header("BTPL", 99), Lpro(Text("ab"))}));
    }
}

// The last field, 0x5A, fills the bytes that the store later zeroes, so the test below can see
// them change.
Driver Alice() {
    return {"Alice", "Archer", 7, 3, 0x5A};
}

// The 200 bytes are a 12-byte DRLS header, a 12-byte DRNT header and a 176-byte payload. The
// payload starts at byte 24, so its bytes 32 to 111 sit at file bytes 56 to 135.
TEST(DriverList, OneEntryIs200BytesAndZerosTheDroppedWords) {
    const Bytes in = Drls({Alice()});
    ASSERT_EQ(in.size(), 200u);
    EXPECT_EQ(Bytes(in.begin(), in.begin() + 12), (Bytes{0x53, 0x4C, 0x52, 0x44, 0, 0, 0, 0, 0xBC, 0, 0, 0}));
    auto loaded = LoadSection<CDRLSSection>(in);
    ASSERT_EQ(loaded.section->GetEntryCount(), 1u);
    const CDRNTSection& entry = loaded.section->GetEntry(0);
    EXPECT_EQ(entry.GetFirstName(), "Alice");
    EXPECT_EQ(entry.GetLastName(), "Archer");
    EXPECT_EQ(entry.GetNumber(), 7);
    EXPECT_EQ(entry.GetDriverId(), 3);

    Bytes expected = in;
    std::fill(expected.begin() + 24 + 32, expected.begin() + 24 + 112, 0); // payload 32..111 of the entry
    EXPECT_EQ(StoreSection(*loaded.section), expected);
}

// Entries are read while the remaining length is positive, each one deducting 12 plus its own
// length rounded up to four. For 377: 377 - 188 - 188 = 1, so a third entry is read and 12 + 3 *
// 188 = 576 bytes are consumed. For entry-177: 380 - 192 = 188 lets the second entry in. A foreign
// child tag still counts as an entry.
TEST(DriverList, CountsEntriesOffItsLength) {
    const Bytes a = Drnt(Alice());
    const struct {
        const char* name;
        Bytes bytes;
        std::size_t entries;
        std::uint64_t consumed;
    } cases[] = {
        {"length-0", Cat({DrlsWithLength(0, {}), a}), 0, 12},
        {"two-of-188", DrlsWithLength(376, {a, a}), 2, 388},
        {"three-of-188", DrlsWithLength(564, {a, a, a}), 3, 576},
        // One byte too many: a third entry is read from what follows.
        {"length-377", Cat({DrlsWithLength(377, {a, a}), a}), 3, 576},
        // An entry of length 173 still takes 176 payload bytes and deducts 188.
        {"entry-173", DrlsWithLength(376, {Drnt(Alice(), 173), a}), 2, 388},
        // An entry of length 177 deducts 192 though it read 188: 380 - 192 - 192 < 0.
        {"entry-177", DrlsWithLength(380, {Drnt(Alice(), 177), a}), 2, 388},
        {"foreign-child-tag", DrlsWithLength(188, {Drnt(Alice(), 176, "XXXX")}), 1, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto loaded = LoadSection<CDRLSSection>(c.bytes);
        EXPECT_EQ(loaded.section->GetEntryCount(), c.entries);
        EXPECT_EQ(loaded.consumed, c.consumed);
    }
}

// The stored entries keep their lengths 173 and 176, get the standard tag in place of XXXX, and
// have payload bytes 32 to 111 zeroed. The entries start at 12 and 200, and each payload begins 12
// bytes later.
TEST(DriverList, StoreKeepsLengthsAndWritesTNRD) {
    const Bytes in = DrlsWithLength(376, {Drnt(Alice(), 173, "XXXX"), Drnt(Alice(), 176)});
    auto loaded = LoadSection<CDRLSSection>(in, 1);
    const Bytes out = StoreSection(*loaded.section);
    Driver zeroed = Alice();
    Bytes expected = DrlsWithLength(376, {Drnt(zeroed, 173), Drnt(zeroed, 176)});
    for (std::size_t entry : {12u, 200u})
        std::fill(expected.begin() + entry + 12 + 32, expected.begin() + entry + 12 + 112, 0);
    EXPECT_EQ(out, expected);
}

// Twenty letters go in but only 16 come back, so a full name field needs no NUL.
TEST(DriverList, NamesStopAtNulAndNeverPassTheirField) {
    const Driver d{"ABCDEFGHIJKLMNOPQRST", "Lee", 1, 0};
    auto loaded = LoadSection<CDRLSSection>(Drls({d}));
    EXPECT_EQ(loaded.section->GetEntry(0).GetFirstName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(loaded.section->GetEntry(0).GetLastName(), "Lee");
}

// Cut 14 falls inside the nested tag at bytes 12 to 15, and cut 16 just after it. Cuts 30, 100 and
// 199 fall inside the entry, 199 one byte short of its end.
TEST(DriverList, EndOfFileInsideAnEntryOrItsTag) {
    const Bytes full = Drls({Alice()});
    for (std::size_t cut : {14u, 16u, 30u, 100u, 199u}) {
        const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(LoadSection<CDRLSSection>(prefix), CArchiveException) << cut;
    }
}

// 62 bytes are the 12-byte header plus a 50-byte payload: 30 fixed bytes and 10 per row. An id of
// -1 in the second row reads back as -1.
TEST(SessionResults, TwoRowsAre62BytesAndRoundTrip) {
    const Bytes in = Res(1, {{1.5f, 4, 1, 2, 5}, {2.5f, -1, 3, 4, 0}});
    ASSERT_EQ(in.size(), 62u);
    EXPECT_EQ(Bytes(in.begin(), in.begin() + 12), (Bytes{0x20, 0x53, 0x45, 0x52, 0, 0, 0, 0, 0x32, 0, 0, 0}));
    auto loaded = LoadSection<CRESSection>(in, 1);
    ASSERT_EQ(loaded.section->GetRowCount(), 2u);
    EXPECT_EQ(loaded.section->GetRow(0).GetTime(), 1.5f);
    EXPECT_EQ(loaded.section->GetRow(1).GetDriverId(), -1);
    EXPECT_EQ(loaded.section->GetSessionKind(), 1);
    EXPECT_EQ(StoreSection(*loaded.section), in);
}

// The row count is (length - 30) / 10, rounded down and never below zero. The payload read is 30
// plus 10 per row. So 39 and 35 read 30; anything under 30, even 0 or -7, still reads 30; and 430
// gives 40 rows. The remaining 0x22 bytes are left unread.
TEST(SessionResults, RowCountFollowsTheLength) {
    const struct {
        std::int32_t length;
        std::size_t rows;
        std::uint64_t consumed; // payload bytes read
    } cases[] = {{30, 0, 30}, {50, 2, 50}, {39, 0, 30}, {35, 0, 30},   {29, 0, 30},
                 {20, 0, 30}, {0, 0, 30},  {-7, 0, 30}, {430, 40, 430}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Bytes in = ResRaw(c.length, Repeat(0x22, 500));
        auto loaded = LoadSection<CRESSection>(in);
        EXPECT_EQ(loaded.section->GetRowCount(), c.rows);
        EXPECT_EQ(loaded.consumed, 12 + c.consumed);
        // The length goes back as read; the payload is what was read.
        const Bytes out = StoreSection(*loaded.section);
        EXPECT_EQ(out, Bytes(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(12 + c.consumed)));
    }
}

// -0.0 keeps its sign bit and NaN stays NaN, and the stored bytes equal the input, so times travel
// as raw bits.
TEST(SessionResults, OddTimesTravelAsTheirExactBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Bytes in = Res(8, {{-3.25f, 0}, {-0.0f, 1}, {nan, 2}});
    auto loaded = LoadSection<CRESSection>(in);
    EXPECT_TRUE(std::signbit(loaded.section->GetRow(1).GetTime()));
    EXPECT_TRUE(std::isnan(loaded.section->GetRow(2).GetTime()));
    EXPECT_EQ(StoreSection(*loaded.section), in);
}

// A length of INT32_MAX asks for about 214.7 million rows. The read fails with endOfFile once the
// 95 bytes run out, not with badFormat as the opaque sections do.
TEST(SessionResults, HugeLengthRunsIntoTheEndWithoutReserving) {
    const Bytes in = ResRaw(INT32_MAX, Repeat(0, 95));
    try {
        LoadSection<CRESSection>(in);
        FAIL() << "loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
    }
}

TEST(SessionResults, QualifyingKindsAreOneAndEight) {
    for (std::int32_t kind : {0, 1, 2, 7, 8, 9, -1}) {
        auto loaded = LoadSection<CRESSection>(Res(kind, {}));
        EXPECT_EQ(loaded.section->IsQualifying(), kind == 1 || kind == 8) << kind;
    }
}

// Byte 9 takes the id's low 8 bits and byte 8 those of id + 1, and GetDriverId reads byte 9 as
// signed. So 255 stores 0x00 and 0xFF and reads back -1, exactly as -1 does, and 300 stores 45 and
// 44 and reads back 44.
TEST(ResultRow, SetDriverIdStoresLowBitsAndPlusOne) {
    const struct {
        int id;
        std::uint8_t byte8, byte9;
        int readBack;
    } cases[] = {
        {5, 6, 5, 5}, {-1, 0x00, 0xFF, -1}, {255, 0x00, 0xFF, -1}, {43, 44, 43, 43}, {300, 45, 44, 44}};
    for (const auto& c : cases) {
        CRESEntry row;
        row.SetDriverId(c.id);
        EXPECT_EQ(row.GetBytes()[8], c.byte8) << c.id;
        EXPECT_EQ(row.GetBytes()[9], c.byte9) << c.id;
        EXPECT_EQ(row.GetDriverId(), c.readBack) << c.id;
    }
}

} // namespace
