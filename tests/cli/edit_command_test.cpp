// `kelvane-grid edit`: the edits in order, Save or Save As..., the new lines, and every way it fails.
#include "tool_test.h"

#include "grid_commands.h"
#include "save_game.h"

#include <cstdlib>
#include <numeric>

namespace {

namespace fs = std::filesystem;
using Ids = std::vector<int>;

// Returns 0 to n - 1, which is the grid GameOf(n) starts with.
Ids Iota(int n) {
    Ids ids(static_cast<std::size_t>(n));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

// Every test starts from a six-driver game in the test folder. EditArgs puts "edit" and that file
// before the operations, so FILE always comes first.
class EditCommand : public ToolTest {
protected:
    void SetUp() override { m_game = Write("game.svg", GameOf(6)); }
    std::vector<std::string> EditArgs(std::vector<std::string> ops) const {
        ops.insert(ops.begin(), {"edit", m_game.string()});
        return ops;
    }
    fs::path m_game;
};

struct EditCase {
    const char* what;
    std::vector<std::string> ops;
    // These are the driver ids expected in grid order once the operations have run.
    Ids grid; // of drivers 0 to 5, afterwards
};

class EditOps : public EditCommand, public ::testing::WithParamInterface<EditCase> {};

// No --output is given, so the edit saves over the input. A second run of show checks that the
// file itself holds the same grid the edit printed.
TEST_P(EditOps, RunInOrderSaveOverTheFileAndPrintTheNewLines) {
    const EditCase& c = GetParam();
    const ToolResult r = Run(EditArgs(c.ops));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Lines(r.out), GridLines(c.grid));
    EXPECT_EQ(Lines(Run({"show", m_game.string()}).out), GridLines(c.grid)) << "the file holds the new grid";
}

// Positions are 1-based. --move-up 3 swaps positions 3 and 2, and moving the first line up or the
// last line down changes nothing. --drop 3:6 takes id 2 out and puts it before the line that was
// at position 6, giving 0,1,3,4,2,5. Target 7, the closing line, appends to the end. Dropping a
// line onto the next line or onto itself changes nothing. --order lists the old positions in their
// new order. For the mixed case the grid goes 1,0,2,3,4,5, then 0,2,3,4,5,1, then 2,0,3,4,5,1, and
// reversed it is 1,5,4,3,0,2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditOps,
    ::testing::Values(EditCase{"Nothing", {}, {0, 1, 2, 3, 4, 5}},
                      EditCase{"Reverse", {"--reverse"}, {5, 4, 3, 2, 1, 0}},
                      EditCase{"MoveUp", {"--move-up", "3"}, {0, 2, 1, 3, 4, 5}},
                      EditCase{"MoveUpFirst", {"--move-up", "1"}, {0, 1, 2, 3, 4, 5}},
                      EditCase{"MoveDown", {"--move-down", "2"}, {0, 2, 1, 3, 4, 5}},
                      EditCase{"MoveDownLast", {"--move-down", "6"}, {0, 1, 2, 3, 4, 5}},
                      EditCase{"DropDown", {"--drop", "3:6"}, {0, 1, 3, 4, 2, 5}},
                      EditCase{"DropUp", {"--drop", "6:3"}, {0, 1, 5, 2, 3, 4}},
                      EditCase{"DropOnTheEnd", {"--drop", "3:7"}, {0, 1, 3, 4, 5, 2}},
                      EditCase{"DropOnTheNextLine", {"--drop", "3:4"}, {0, 1, 2, 3, 4, 5}},
                      EditCase{"DropOnItself", {"--drop=3:3"}, {0, 1, 2, 3, 4, 5}},
                      EditCase{"Order", {"--order", "6,1,2,3,4,5"}, {5, 0, 1, 2, 3, 4}},
                      EditCase{"MoveThenReverse", {"--move-up", "2", "--reverse"}, {5, 4, 3, 2, 0, 1}},
                      EditCase{"ReverseThenMove", {"--reverse", "--move-up", "2"}, {4, 5, 3, 2, 1, 0}},
                      EditCase{"EditsOfEveryKind",
                               {"--move-down", "1", "--drop", "1:7", "--order", "2,1,3,4,5,6", "--reverse"},
                               {1, 5, 4, 3, 0, 2}}),
    [](const auto& p) { return std::string(p.param.what); });

// The league's favourite: the top eight of the grid start in reverse.
TEST_F(EditCommand, ReversingTheTopEightByOrderOrByDrops) {
    // Ten drivers, of which the first eight come out reversed and ids 8 and 9 stay in place.
    const Ids expected{7, 6, 5, 4, 3, 2, 1, 0, 8, 9};
    const auto byOrder = Write("order.svg", GameOf(10));
    const ToolResult r1 = Run({"edit", byOrder.string(), "--order", "8,7,6,5,4,3,2,1,9,10"});
    EXPECT_EQ(r1.exitCode, 0);
    EXPECT_EQ(Lines(r1.out), GridLines(expected));

    const auto byDrop = Write("drop.svg", GameOf(10));
    std::vector<std::string> args{"edit", byDrop.string()};
    // Each drop takes position 8, which holds the next lower id each time (7, then 6, and so on),
    // and puts it at target 1 to 7. After seven drops the grid is 7,6,5,4,3,2,1,0,8,9.
    for (int target = 1; target <= 7; ++target)
        args.insert(args.end(), {"--drop", "8:" + std::to_string(target)});
    const ToolResult r2 = Run(args);
    EXPECT_EQ(r2.exitCode, 0);
    EXPECT_EQ(Lines(r2.out), GridLines(expected));

    // Or each of positions 2 to 8 in turn goes to the front.
    const auto toFront = Write("front.svg", GameOf(10));
    args = {"edit", toFront.string()};
    // --drop 2:1 gives 1,0,2,…, and then --drop 3:1 gives 2,1,0,…. Each step puts the next id at
    // the front, so after source 8 the top eight are reversed.
    for (int source = 2; source <= 8; ++source)
        args.insert(args.end(), {"--drop", std::to_string(source) + ":1"});
    EXPECT_EQ(Lines(Run(args).out), GridLines(expected));
}

// What the editor's Randomize does to the grid 0 to n - 1 after srand(seed).
Ids EditorShuffle(Ids grid, unsigned seed) {
    // The ids are copied into int32 because Randomize takes that vector. Seeding the C library
    // generator here makes the lambda draw from the sequence a seeded --randomize in the tool is
    // expected to use. This state is process-wide.
    std::vector<std::int32_t> ids(grid.begin(), grid.end());
    std::srand(seed);
    Randomize(ids, [] { return std::rand(); });
    return {ids.begin(), ids.end()};
}

// Seed 4711 on 20 drivers must actually move something, as the EXPECT_NE checks. The second run
// starts from the file the first run saved, so its expected grid is that shuffle shuffled again
// with the same seed, then reversed.
TEST_F(EditCommand, SeedGivesTheFollowingRandomizeTheEditorsShuffle) {
    const auto game = Write("twenty.svg", GameOf(20));
    const ToolResult r = Run({"edit", game.string(), "--seed", "4711", "--randomize"});
    EXPECT_EQ(r.exitCode, 0);
    const Ids once = EditorShuffle(Iota(20), 4711);
    EXPECT_EQ(Lines(r.out), GridLines(once));
    EXPECT_NE(once, Iota(20));

    const ToolResult again = Run({"edit", game.string(), "--seed", "4711", "--randomize", "--reverse"});
    Ids expected = EditorShuffle(once, 4711);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Lines(again.out), GridLines(expected));
}

TEST_F(EditCommand, RandomizeFromTheClockKeepsTheSameDrivers) {
    // Two clock-seeded shuffles cannot be predicted, so only the set of names is compared.
    // substr(5) strips the "%2d - " prefix from each line, and the closing line appears on both
    // sides.
    const ToolResult r = Run(EditArgs({"--randomize", "--randomize"}));
    EXPECT_EQ(r.exitCode, 0);
    Lines_t names;
    for (std::string line : Lines(r.out))
        names.push_back(line.substr(5));
    std::sort(names.begin(), names.end());
    Lines_t original;
    for (std::string line : GridLines(Iota(6)))
        original.push_back(line.substr(5));
    std::sort(original.begin(), original.end());
    EXPECT_EQ(names, original);
}

// out.svg already exists with text that is no save game. The tool replaces it without asking, and
// the input file stays byte for byte as it was.
TEST_F(EditCommand, OutputWritesOnlyTheNewFileAndReplacesItWithoutAsking) {
    const fixtures::Bytes before = fixtures::ReadFile(m_game);
    const std::string out = PathOf("out.svg");
    Write("out.svg", fixtures::Text("an older file"));
    const ToolResult r = Run(EditArgs({"--reverse", "--output", out}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Lines(r.out), GridLines({5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Lines(Run({"show", out}).out), GridLines({5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(fixtures::ReadFile(m_game), before);
}

// The name is used as given, with no .svg added.
TEST_F(EditCommand, OutputWithoutExtensionIsWrittenUnderExactlyThatName) {
    const ToolResult r = Run(EditArgs({"--output", PathOf("plain")}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(fs::exists(m_folder / "plain"));
    EXPECT_FALSE(fs::exists(m_folder / "plain.svg"));
}

// There are two targets that cannot be written: a path inside a folder that does not exist and an
// existing folder. Each one exits 1 with only this message. The input stays unchanged, no folder
// is created, and the existing folder stays empty.
TEST_F(EditCommand, ASaveFailureSaysCouldNotBeSaved) {
    const fixtures::Bytes before = fixtures::ReadFile(m_game);
    fs::create_directory(m_folder / "a-folder");
    for (const fs::path& target : {m_folder / "no-such-folder" / "out.svg", m_folder / "a-folder"}) {
        const ToolResult r = Run(EditArgs({"--reverse", "--output", target.string()}));
        EXPECT_EQ(r.exitCode, 1) << target;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "The save game file could not be saved\n");
    }
    EXPECT_EQ(fixtures::ReadFile(m_game), before);
    EXPECT_FALSE(fs::exists(m_folder / "no-such-folder"));
    EXPECT_TRUE(fs::is_empty(m_folder / "a-folder"));
}

class EditLoadFailure : public ToolTest, public ::testing::WithParamInterface<UnloadableFile> {};

// The same files show refuses produce the same stderr here, followed by the open message. The
// --output file is never created, and the input is left as it was or stays absent.
TEST_P(EditLoadFailure, FailsLikeShowAndWritesNothing) {
    const UnloadableFile& c = GetParam();
    const std::string path = PathOf("bad.svg");
    if (!c.missing)
        Write("bad.svg", c.bytes);
    const ToolResult r = Run({"edit", path, "--reverse", "--output", PathOf("out.svg")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    Lines_t expected = c.loadMessages;
    expected.emplace_back("The save game file could not be opened");
    EXPECT_EQ(Lines(r.err), expected);
    EXPECT_FALSE(fs::exists(m_folder / "out.svg"));
    EXPECT_EQ(fs::exists(path), !c.missing);
    if (!c.missing) {
        EXPECT_EQ(fixtures::ReadFile(path), c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EditLoadFailure, ::testing::ValuesIn(UnloadableFiles()),
                         [](const auto& p) { return std::string(p.param.what); });

// An operation whose syntax is valid but whose numbers do not fit a grid of six. `says` is part of
// the expected stderr.
struct RangeCase {
    const char* what;
    std::vector<std::string> ops;
    const char* says;
};

class EditRangeError : public EditCommand, public ::testing::WithParamInterface<RangeCase> {};

// Six drivers: positions 1..6, drop targets 1..7, orders of six.
TEST_P(EditRangeError, ExitsWithTwoBeforeAnyEditAndWritesNothing) {
    // --reverse comes before the bad operation. If edits ran before the ranges were checked, the
    // reversed grid would be saved, so an unchanged file shows that every range is checked first.
    // The second run, without --output, proves the same for Save.
    const RangeCase& c = GetParam();
    const fixtures::Bytes before = fixtures::ReadFile(m_game);
    std::vector<std::string> ops = c.ops;
    ops.insert(ops.begin(), "--reverse");
    ops.insert(ops.end(), {"--output", PathOf("out.svg")});
    const ToolResult r = Run(EditArgs(ops));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(m_folder / "out.svg"));
    // Also without --output the file stays as it was.
    EXPECT_EQ(Run(EditArgs(c.ops)).exitCode, 2);
    EXPECT_EQ(fixtures::ReadFile(m_game), before);
}

// Move and drop sources must lie in 1..6. Drop targets may also be 7, the closing line. --order
// must name each of 1..6 exactly once, so short, long, repeated, out-of-range and zero lists all
// fail with the same message.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditRangeError,
    ::testing::Values(RangeCase{"MoveUpZero", {"--move-up", "0"}, "--move-up 0: position 0 is outside 1..6"},
                      RangeCase{"MoveUpPastTheGrid", {"--move-up", "7"}, "position 7 is outside 1..6"},
                      RangeCase{"MoveDownNegative", {"--move-down", "-1"}, "position -1 is outside 1..6"},
                      RangeCase{"MoveDownClosingLine", {"--move-down", "7"}, "position 7 is outside 1..6"},
                      RangeCase{"DropFromTheClosingLine", {"--drop", "7:1"}, "source 7 is outside 1..6"},
                      RangeCase{"DropFromZero", {"--drop", "0:1"}, "source 0 is outside 1..6"},
                      RangeCase{"DropPastTheClosingLine", {"--drop", "1:8"}, "target 8 is outside 1..7"},
                      RangeCase{"DropOnZero", {"--drop", "2:0"}, "target 0 is outside 1..7"},
                      RangeCase{"OrderTooShort", {"--order", "1,2,3"}, "not a permutation of 1..6"},
                      RangeCase{"OrderTooLong", {"--order", "1,2,3,4,5,6,7"}, "not a permutation of 1..6"},
                      RangeCase{"OrderTwice", {"--order", "1,1,2,3,4,5"}, "not a permutation of 1..6"},
                      RangeCase{"OrderOutside", {"--order", "1,2,3,4,5,7"}, "not a permutation of 1..6"},
                      RangeCase{"OrderZero", {"--order", "0,1,2,3,4,5"}, "not a permutation of 1..6"}),
    [](const auto& p) { return std::string(p.param.what); });

} // namespace
