// Every prefix of the sample files and every single-bit flip of a complete file end cleanly.
#include "clean_load.h"
#include "memory_stream.h"
#include "message_sink.h"
#include "sample_saves.h"
#include "save_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fixtures::Bytes;
using robustness::LoadsCleanly;
using robustness::LoadVerdict;

// Discards every message; BoundariesOf needs only the section ends, not what the load shows.
class NoMessages : public IMessageSink {
public:
    void ShowMessage(std::string_view) override {}
};

class SectionEnds : public ILoadObserver {
public:
    // Each reported section adds the offset just past its data. Starting from {0} makes the very
    // start of the file a boundary too.
    void OnSection(const SectionRecord& s) override { ends.push_back(s.offset + s.consumed); }
    std::vector<std::uint64_t> ends{0};
};

// Where the top-level sections of a loading file end (0 included).
std::vector<std::uint64_t> BoundariesOf(const Bytes& bytes) {
    NoMessages messages;
    CSaveGame doc(messages);
    SectionEnds observer;
    doc.SetLoadObserver(&observer);
    MemorySource source(bytes);
    // Called only for samples marked as loading, so a failure here means the sample or its flag is
    // wrong.
    EXPECT_TRUE(doc.Load(source));
    return observer.ends;
}

// A cut fewer than four bytes after a section's end leaves only a partial tag, which ends the
// file cleanly; any other cut ends inside a section.
bool CutAtBoundary(const std::vector<std::uint64_t>& ends, std::size_t cut) {
    // With ends {0, 120}, cuts 0–3 and 120–123 count as boundaries, while 4 and 124 do not.
    for (std::uint64_t end : ends)
        if (cut >= end && cut - end <= 3)
            return true;
    return false;
}

bool EndsInsideSection(const LoadVerdict& v) {
    // Only these two failure kinds mean a cut landed inside a section; a success or any other kind
    // does not.
    return !v.loaded && (v.failure == LoadFailure::endOfFile || v.failure == LoadFailure::badFormat);
}

TEST(PrefixSweep, EveryPrefixOfEveryLoadingSampleEndsCleanly) {
    std::size_t swept = 0;
    for (const fixtures::NamedSave& sample : fixtures::SampleSaves()) {
        if (!sample.loads)
            continue;
        const std::vector<std::uint64_t> ends = BoundariesOf(sample.bytes);
        // The cut runs up to the size inclusive, so both the empty prefix and the whole file are
        // swept.
        for (std::size_t cut = 0; cut <= sample.bytes.size(); ++cut, ++swept) {
            const Bytes prefix(sample.bytes.begin(), sample.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            LoadVerdict verdict;
            ASSERT_TRUE(LoadsCleanly(prefix, &verdict)) << sample.name << " cut at " << cut;
            // The two must agree both ways: a cut at a boundary never ends inside a section, and
            // every other cut does.
            EXPECT_EQ(CutAtBoundary(ends, cut), !EndsInsideSection(verdict))
                << sample.name << " cut at " << cut;
        }
        LoadVerdict whole;
        EXPECT_TRUE(LoadsCleanly(sample.bytes, &whole));
        EXPECT_TRUE(whole.loaded) << sample.name;
    }
    std::printf("swept %zu prefixes\n", swept);
}

// A refused sample gets no boundary check, because BoundariesOf expects the file to load.
TEST(PrefixSweep, EveryPrefixOfARefusedSampleEndsCleanly) {
    std::size_t swept = 0;
    for (const fixtures::NamedSave& sample : fixtures::SampleSaves()) {
        if (sample.loads)
            continue;
        for (std::size_t cut = 0; cut <= sample.bytes.size(); ++cut, ++swept) {
            const Bytes prefix(sample.bytes.begin(), sample.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            ASSERT_TRUE(LoadsCleanly(prefix)) << sample.name << " cut at " << cut;
        }
        LoadVerdict whole;
        EXPECT_TRUE(LoadsCleanly(sample.bytes, &whole));
        EXPECT_FALSE(whole.loaded) << sample.name;
    }
    std::printf("swept %zu prefixes\n", swept);
}

TEST(BitFlipSweep, EverySingleBitFlipOfACompleteFileEndsCleanly) {
    const Bytes original = fixtures::SimpleSave(3);
    std::size_t loaded = 0;
    // Bit 11, for example, flips bit 3 of byte 1 (mask 0x08).
    for (std::size_t bit = 0; bit < original.size() * 8; ++bit) {
        Bytes flipped = original;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        LoadVerdict verdict;
        ASSERT_TRUE(LoadsCleanly(flipped, &verdict)) << "bit " << bit % 8 << " of byte " << bit / 8;
        // Flips that still load are only counted for the printout. Whether a flip loads or is
        // refused, it must still end cleanly.
        loaded += verdict.loaded ? 1 : 0;
    }
    std::printf("swept %zu bit flips, %zu of them loaded\n", original.size() * 8, loaded);
}

// Inputs that state more than they hold, and large inputs that are mostly one kind of thing.
struct AllocationCase {
    std::string name;
    Bytes bytes;
};

std::vector<AllocationCase> AllocationCases() {
    using namespace fixtures;
    // A length of kMax claims far more data than the input holds. A loader that reserved space by
    // the stated size would break the limit at once.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 60000 identical rows make a genuinely large input, so the limit is checked where allocations
    // can legitimately grow with the input.
    std::vector<Row> nanRows(60000, Row{nan, 0, 0, 0, 1});
    std::vector<Row> raceRows(60000, Row{1.0f, 1, 0, 0, 2});
    std::vector<Bytes> entries(3000, Drnt(Drivers(1)[0]));
    std::vector<AllocationCase> cases = {
        {"wknf-huge-length", Cat({Header("FNKW", kMax - 2), Repeat(0, 100)})},
        {"res-rows-beyond-input", ResRaw(kMax, Repeat(0, 10000))},
        {"drls-entries-beyond-input", DrlsWithLength(kMax, entries)},
        {"lpro-huge-length", Cat({Header("BTPL", kMax), Header("ORPL", kMax), Repeat(0, 100)})},
        {"many-nan-qualifying-rows", Cat({Res(1, QualifyingRows({0})), Res(8, nanRows)})},
        {"many-race-rows", Cat({Res(1, QualifyingRows({0})), Res(2, raceRows)})},
        {"many-driver-entries", Cat({Drls(Drivers(1)), DrlsWithLength(188 * 3000, entries), Res(1, {})})},
    };
    // The sample files are added too, so ordinary inputs are held to the same limit.
    for (const NamedSave& sample : SampleSaves())
        cases.push_back({sample.name, sample.bytes});
    return cases;
}

TEST(AllocationLimit, NoLoadAllocatesMuchBeyondItsInput) {
    // EXPECT rather than ASSERT, so every case that breaks the limit is reported by name.
    for (const AllocationCase& c : AllocationCases())
        EXPECT_TRUE(LoadsCleanly(c.bytes)) << c.name;
}

} // namespace
