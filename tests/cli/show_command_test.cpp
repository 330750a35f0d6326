// `kelvane-grid show`: the list lines on stdout, or Open...'s messages on stderr.
#include "tool_test.h"

#include <cstdlib>
#include <sys/wait.h>

namespace {

// This fixture adds nothing to ToolTest. It gives these tests the temporary folder and Run.
class ShowCommand : public ToolTest {};

TEST_F(ShowCommand, PrintsTheDriverLinesAndTheClosingLine) {
    // Eleven drivers give eleven lines plus the closing line, and stdout ends in a newline.
    const auto path = Write("game.svg", fixtures::SimpleSave(11));
    const ToolResult r = Run({"show", path.string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Lines(r.out), GridLines({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.err, "");
}

TEST_F(ShowCommand, UnknownDriverIdsKeepTheirPosition) {
    using namespace fixtures;
    // Drivers(2) defines ids 0 and 1. Row id 7 matches neither, so it keeps its place as a
    // placeholder line instead of being skipped. Known drivers show id + 1 in brackets.
    const auto path = Write("game.svg", Cat({Drls(Drivers(2)), Res(1, QualifyingRows({1, 7, 0}))}));
    const ToolResult r = Run({"show", path.string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Lines(r.out), (Lines_t{" 1 - First1 Last1 (2)", " 2 - <unknown driver id 7>",
                                     " 3 - First0 Last0 (1)", "--- end of list ---"}));
}

class ShowFailure : public ToolTest, public ::testing::WithParamInterface<UnloadableFile> {};

// stderr must hold the load messages and then the tool's one line, ending in a newline. stdout
// stays empty.
TEST_P(ShowFailure, PrintsTheLoadMessagesThenCouldNotBeOpenedAndNothingElse) {
    const UnloadableFile& c = GetParam();
    const std::string path = PathOf("bad.svg");
    if (!c.missing)
        Write("bad.svg", c.bytes);
    const ToolResult r = Run({"show", path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    Lines_t expected = c.loadMessages;
    expected.emplace_back("The save game file could not be opened");
    EXPECT_EQ(Lines(r.err), expected);
    EXPECT_EQ(r.err.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(Files, ShowFailure, ::testing::ValuesIn(UnloadableFiles()),
                         [](const auto& p) { return std::string(p.param.what); });

// A folder gets only the tool's line, with no load message before it.
TEST_F(ShowCommand, AFolderIsNoSaveFile) {
    const ToolResult r = Run({"show", m_folder.Path().string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "The save game file could not be opened\n");
}

} // namespace

namespace {

// 22 driver lines plus the closing line make 23 lines.
TEST_F(ShowCommand, TheExampleFileOpensWithTwentyTwoDrivers) {
    const ToolResult r = Run({"show", KELVANE_EXAMPLE_PATH});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const Lines_t lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], " 1 - Bram Kuipers (88)");
    EXPECT_EQ(lines[22], "--- end of list ---");
}

} // namespace

namespace {

TEST(ShowOutput, OutputThatCannotBeWrittenIsAFailure) {
    // Every write to /dev/full fails for lack of space. The test is skipped where that device does
    // not exist.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // This run goes through the shell so that stdout can be redirected there. stderr is discarded,
    // and the exit status is decoded with WIFEXITED and WEXITSTATUS.
    const std::string command = std::string("'") + KELVANE_GRID_PATH + "' show '" + KELVANE_EXAMPLE_PATH +
                                "' > /dev/full 2> /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
