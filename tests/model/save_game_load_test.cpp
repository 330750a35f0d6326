// Loading a document: the top-level loop, the messages, and the derived grid.
#include "message_capture.h"

#include "memory_stream.h"
#include "save_builder.h"
#include "save_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace fixtures;

namespace {

// The whole text the document shows when no usable qualifying list is found; several failure cases
// expect exactly this one message.
const char* const kNoQualifying =
    "No qualifying results found!  Be sure to actually run a qualifying session before saving the game!";

// Keeps the capture beside the document, because the document was constructed with a reference to
// it. messages is a copy taken right after Load returns.
struct LoadResult {
    bool ok;
    std::vector<std::string> messages;
    std::unique_ptr<CSaveGame> doc;
    std::unique_ptr<MessageCapture> capture;
};

// Runs the stream form of Load on a fresh document. A new capture for each call keeps one load's
// messages out of the next.
LoadResult LoadBytes(const Bytes& bytes) {
    auto capture = std::make_unique<MessageCapture>();
    auto doc = std::make_unique<CSaveGame>(*capture);
    MemorySource source(bytes);
    const bool ok = doc->Load(source);
    return {ok, capture->messages, std::move(doc), std::move(capture)};
}

// Builds input that ends early by removing the last n bytes; n must not exceed the buffer's size.
Bytes DropLast(Bytes bytes, std::size_t n) {
    bytes.resize(bytes.size() - n);
    return bytes;
}

// Copies the grid range into a vector so gtest can compare it with a literal and print it on a
// mismatch.
std::vector<int> Grid(const CSaveGame& doc) {
    const auto g = doc.GetGridOrder();
    return {g.begin(), g.end()};
}

// The kind 1 session is the only qualifying one, so the grid takes its row order 2, 0, 1 and the
// kind 2 session adds no list. The table holds drivers 0 to 2, so ids 3, -1 and 44 find no driver.
TEST(Load, CompleteFileDerivesGridAndDriverTable) {
    const auto r =
        LoadBytes(Cat({Drls(Drivers(3)), Res(1, QualifyingRows({2, 0, 1})), Res(2, QualifyingRows({0}))}));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.doc->GetGridSize(), 3);
    EXPECT_EQ(Grid(*r.doc), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(r.doc->GetQualifyingListCount(), 1);
    ASSERT_NE(r.doc->GetDriver(2), nullptr);
    EXPECT_EQ(r.doc->GetDriver(2)->GetFirstName(), "First2");
    EXPECT_EQ(r.doc->GetDriver(3), nullptr);
    EXPECT_EQ(r.doc->GetDriver(-1), nullptr);
    EXPECT_EQ(r.doc->GetDriver(44), nullptr);
}

// Up to three leftover bytes after the last whole section do not fail the load.
TEST(Load, OneToThreeTrailingBytesAreIgnored) {
    const Bytes base = SimpleSave(2);
    for (std::size_t extra = 1; extra <= 3; ++extra) {
        Bytes bytes = base;
        bytes.insert(bytes.end(), extra, 'M');
        EXPECT_TRUE(LoadBytes(bytes).ok) << extra;
    }
}

TEST(Load, FailuresAndTheirMessages) {
    const Bytes drivers = Drls(Drivers(2));
    const Bytes quali = Res(1, QualifyingRows({0, 1}));
    std::vector<Bytes> fortyFour;
    // There are forty-four rows, all naming driver 1. The limit of 43 therefore counts rows, not
    // distinct ids.
    std::vector<int> ids(44, 1);
    // Tags are stored with their characters reversed, so Header("FNKW") is a WKNF. Matching is
    // case-sensitive, and a DRNT outside a DRLS is an unsupported tag. Only tag and qualifying
    // problems show a message; format and end-of-file failures show none. An SVGM larger than the
    // rest of the file is a format error. A DRLS or RES with length INT32_MAX instead reads on
    // until the input ends.
    const struct {
        const char* name;
        Bytes bytes;
        LoadFailure::Kind kind;
        std::vector<std::string> messages;
    } cases[] = {
        {"empty-file", {}, LoadFailure::noQualifying, {kNoQualifying}},
        {"unsupported-tag",
         Cat({drivers, Header("XXXX", 0), quali}),
         LoadFailure::unsupportedTag,
         {"Unsupported file type!"}},
        {"drnt-at-top-level",
         Cat({quali, Drnt({"a", "b", 1, 0})}),
         LoadFailure::unsupportedTag,
         {"Unsupported file type!"}},
        {"lowercase-tag",
         Cat({quali, Header("mgvs", 0)}),
         LoadFailure::unsupportedTag,
         {"Unsupported file type!"}},
        {"no-qualifying-session",
         Cat({drivers, Res(2, QualifyingRows({0, 1}))}),
         LoadFailure::noQualifying,
         {kNoQualifying}},
        {"qualifying-without-rows", Cat({drivers, Res(1, {})}), LoadFailure::noQualifying, {kNoQualifying}},
        // A second qualifying session whose first time is negative empties its list.
        {"later-list-empty",
         Cat({drivers, quali, Res(8, {{-1.0f, 0}, {5.0f, 1}})}),
         LoadFailure::noQualifying,
         {kNoQualifying}},
        {"fifth-qualifying",
         Cat({drivers, quali, quali, quali, quali, Res(8, {})}),
         LoadFailure::tooManyQualifying,
         {"More than four qualifying sessions found!"}},
        // The fifth session is met while collecting, before the empty list is noticed.
        {"fifth-before-empty",
         Cat({Res(1, {}), quali, quali, quali, quali}),
         LoadFailure::tooManyQualifying,
         {"More than four qualifying sessions found!"}},
        {"forty-four-drivers",
         Cat({drivers, Res(1, QualifyingRows(ids))}),
         LoadFailure::tooManyDrivers,
         {"More than 43 drivers in the qualifying results!"}},
        // No-qualifying comes before the driver count.
        {"empty-before-too-many",
         Cat({Res(1, QualifyingRows(ids)), Res(8, {})}),
         LoadFailure::noQualifying,
         {kNoQualifying}},
        {"payload-cut-short", Cat({quali, Header("MGVS", 10), Text("abc")}), LoadFailure::badFormat, {}},
        {"eof-in-driver-entry", DropLast(Cat({quali, Drls(Drivers(1))}), 10), LoadFailure::endOfFile, {}},
        {"eof-in-nested-tag", Cat({quali, Header("SLRD", 188), Text("TN")}), LoadFailure::endOfFile, {}},
        {"eof-in-reserved-word", Cat({quali, Text("MGVS"), Repeat(0, 2)}), LoadFailure::endOfFile, {}},
        {"negative-svgm-size", Cat({quali, Header("MGVS", -1)}), LoadFailure::badFormat, {}},
        {"svgm-larger-than-file",
         Cat({quali, Header("MGVS", 1000), Repeat(0, 20)}),
         LoadFailure::badFormat,
         {}},
        {"drls-huge-length",
         Cat({quali, DrlsWithLength(INT32_MAX, {Drnt({"a", "b", 1, 0})})}),
         LoadFailure::endOfFile,
         {}},
        {"res-huge-length", Cat({quali, ResRaw(INT32_MAX, Repeat(0, 40))}), LoadFailure::endOfFile, {}},
    };
    // Every failure, whatever its kind, leaves the document unloaded with an empty grid. The
    // message list must match exactly, so an extra or doubled message fails the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = LoadBytes(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.doc->GetLoadFailure().kind, c.kind) << r.doc->GetLoadFailure().reason;
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.doc->GetGridSize(), 0);
        EXPECT_FALSE(r.doc->IsLoaded());
    }
}

// The WKNF claims 5 payload bytes, but only 3 follow. sectionOffset is where its tag starts, just
// past the qualifying session. offset is 12 bytes further on, past the tag, the reserved word and
// the length, where the payload read fails.
TEST(Load, FailureInsideASectionSaysWhere) {
    const Bytes quali = Res(1, QualifyingRows({0}));
    const auto r = LoadBytes(Cat({quali, Header("FNKW", 5), Text("abc")}));
    const LoadFailure& f = r.doc->GetLoadFailure();
    EXPECT_EQ(f.section, "WKNF");
    EXPECT_EQ(f.sectionOffset, quali.size());
    EXPECT_EQ(f.offset, quali.size() + 12);
}

TEST(Load, QualifyingOrderByTime) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<Row> rows;
        std::vector<int> grid;
    } cases[] = {
        // The scan ends at -1.0: 0.5 is never seen.
        {"negative-ends-scan", {{3.0f, 3}, {1.0f, 1}, {2.0f, 2}, {-1.0f, 9}, {0.5f, 5}}, {1, 2, 3}},
        {"zero-and-negative-zero-do-not", {{1.0f, 1}, {-0.0f, 2}, {0.0f, 3}}, {2, 3, 1}},
        {"equal-times-keep-file-order", {{2.0f, 4}, {1.0f, 1}, {2.0f, 2}, {2.0f, 3}}, {1, 4, 2, 3}},
        {"nan-goes-to-the-end-as-it-stands", {{2.0f, 2}, {nan, 7}, {1.0f, 1}, {3.0f, 3}}, {1, 2, 7, 3}},
        {"nan-first", {{nan, 7}, {2.0f, 2}, {1.0f, 1}}, {7, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = LoadBytes(Cat({Drls(Drivers(10)), Res(1, c.rows)}));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(Grid(*r.doc), c.grid);
    }
}

// Two entries share id 5, and the later one answers GetDriver. Ids 44 and -1 fall outside the
// table and are not looked up, yet the DRLS keeps all four entries for writing back.
TEST(Load, DriverTableKeepsTheLaterEntryAndSkipsIdsOutsideIt) {
    const auto r =
        LoadBytes(Cat({DrlsWithLength(4 * 188, {Drnt({"Early", "One", 1, 5}), Drnt({"Late", "One", 2, 5}),
                                                Drnt({"Big", "Id", 3, 44}), Drnt({"Neg", "Id", 4, -1})}),
                       Res(1, QualifyingRows({5}))}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.doc->GetDriver(5)->GetFirstName(), "Late");
    EXPECT_EQ(r.doc->GetDRLS()->GetEntryCount(), 4u); // all four still travel with the file
}

// The LPTB, DRLS and WKNF may all follow the RES. Of the two SVGMs only the second is kept; its
// text "second" is 6 bytes long.
TEST(Load, SectionsInAnyOrderAndOnlyTheLastSvgmKept) {
    const auto r = LoadBytes(Cat({Res(1, QualifyingRows({0})), EmptyLptb(), Drls(Drivers(1)), Wknf(0, {}),
                                  Svgm(Text("first")), Svgm(Text("second"))}));
    ASSERT_TRUE(r.ok);
    ASSERT_NE(r.doc->GetSVGM(), nullptr);
    EXPECT_EQ(r.doc->GetSVGM()->GetLength(), 6);
}

// Driver 3 is on the grid, but without a DRLS there is no table, so GetDriver returns null.
TEST(Load, FileWithoutSvgmWknfOrDrlsLoads) {
    const auto r = LoadBytes(Res(1, QualifyingRows({3, 1})));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Grid(*r.doc), (std::vector<int>{3, 1}));
    EXPECT_EQ(r.doc->GetDriver(3), nullptr);
}

// Each record's offset must equal the sum of the consumed counts before it, and the total must
// equal the file size. So sections are reported in file order with no byte unaccounted for. The
// DRLS record's count is its 3 entries.
TEST(Load, ObserverSeesEachTopLevelSection) {
    struct Recorder : ILoadObserver {
        void OnSection(const SectionRecord& s) override { records.push_back(s); }
        std::vector<SectionRecord> records;
    } recorder;
    MessageCapture capture;
    CSaveGame doc(capture);
    doc.SetLoadObserver(&recorder);
    const Bytes bytes = SimpleSave(3);
    MemorySource source(bytes);
    ASSERT_TRUE(doc.Load(source));
    ASSERT_EQ(recorder.records.size(), 6u);
    const std::vector<std::string> names{"SVGM", "WKNF", "DRLS", "RES", "RES", "LPTB"};
    std::uint64_t offset = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(recorder.records[i].name, names[i]);
        EXPECT_EQ(recorder.records[i].offset, offset);
        offset += recorder.records[i].consumed;
    }
    EXPECT_EQ(offset, bytes.size());
    EXPECT_EQ(recorder.records[2].count, 3u);
    EXPECT_EQ(recorder.records[3].sessionKind, 1);
}

// The folder name joins gtest's random seed and the test name. It is removed first, so a folder
// left by an earlier run starts empty.
class LoadFromPath : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("kelvane-load-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

// Only the successful load records its path. Both documents share one capture, so its empty list
// shows that an unopenable file produces no message.
TEST_F(LoadFromPath, SetsThePathOnlyOnceTheFileIsOpen) {
    MessageCapture capture;
    CSaveGame missing(capture);
    EXPECT_FALSE(missing.Load(m_dir / "missing.svg"));
    EXPECT_EQ(missing.GetLoadFailure().kind, LoadFailure::cannotOpen);
    EXPECT_TRUE(missing.GetPath().empty());

    WriteFile(m_dir / "game.svg", SimpleSave(4));
    CSaveGame doc(capture);
    EXPECT_TRUE(doc.Load(m_dir / "game.svg"));
    EXPECT_EQ(doc.GetPath(), m_dir / "game.svg");
    EXPECT_EQ(doc.GetGridSize(), 4);
    EXPECT_TRUE(capture.messages.empty());
}

// A directory and /dev/zero, a device that never ends, are both refused at open, with no message.
TEST_F(LoadFromPath, SomethingThatIsNoRegularFileCannotBeOpened) {
    MessageCapture capture;
    for (const std::filesystem::path& path : {m_dir, std::filesystem::path("/dev/zero")}) {
        CSaveGame doc(capture);
        EXPECT_FALSE(doc.Load(path));
        EXPECT_EQ(doc.GetLoadFailure().kind, LoadFailure::cannotOpen) << path;
    }
    EXPECT_TRUE(capture.messages.empty());
}

} // namespace
