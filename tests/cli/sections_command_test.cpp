// `kelvane-grid sections`: one line per top-level section on stdout; where and why a load stopped on stderr.
#include "tool_test.h"

namespace {

using namespace fixtures;

// Every test here lists sections of a hand-built file. Game holds one of each kind the loader
// accepts.
class SectionsCommand : public ToolTest {
protected:
    // 16 + 12 + 388 + 72 + 72 + 12 bytes.
    static Bytes Game() {
        // The consumed sizes are the 12-byte header plus the payload, so the offsets run 0, 0x10
        // (16), 0x1C (28), 0x1A0 (28 + 388), 0x1E8 (416 + 72) and 0x230 (488 + 72). Only the first
        // RES has kind 1, the qualifying session.
        return Cat({Svgm(Text("svgm")), Wknf(0, {}), Drls(Drivers(2)), Res(1, QualifyingRows({1, 0, 1})),
                    Res(2, QualifyingRows({0, 1, 0})), EmptyLptb()});
    }
    static Lines_t GameLines() {
        // The tag is padded to four columns, which is why RES is followed by an extra space.
        return {
            "offset 0x00000000  SVGM  length 4  consumed 16",
            "offset 0x00000010  WKNF  length 0  consumed 12",
            "offset 0x0000001C  DRLS  length 376  consumed 388  entries 2",
            "offset 0x000001A0  RES   length 60  consumed 72  rows 3  kind 1",
            "offset 0x000001E8  RES   length 60  consumed 72  rows 3  kind 2",
            "offset 0x00000230  LPTB  length 0  consumed 12",
        };
    }
    // Keeps the first n lines, which are the sections listed before the load stopped.
    static Lines_t Prefix(Lines_t lines, std::size_t n) {
        lines.resize(n);
        return lines;
    }
};

TEST_F(SectionsCommand, ListsEveryTopLevelSectionInFileOrder) {
    const ToolResult r = Run({"sections", Write("game.svg", Game()).string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(Lines(r.out), GameLines());
    EXPECT_EQ(r.err, "");
}

// The junk tag sits right after SVGM (16 bytes) and WKNF (12 bytes), at 0x1C. Its byte 0x01 is
// printed as \x01. The two sections before it are still listed, with exit 1.
TEST_F(SectionsCommand, AnUnsupportedTagEndsTheListWithItsOffsetAndBytes) {
    const Bytes bytes = Cat({Svgm(Text("svgm")), Wknf(0, {}), Text("JU\x01K"), Repeat(0, 40)});
    const ToolResult r = Run({"sections", Write("bad.svg", bytes).string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(Lines(r.out), Prefix(GameLines(), 2));
    EXPECT_EQ(Lines(r.err),
              (Lines_t{"Unsupported file type!", "stopped at offset 0x0000001C: unsupported tag \"JU\\x01K\"",
                       "The save game file could not be opened"}));
}

TEST_F(SectionsCommand, AFileEndingInsideASectionNamesThatSection) {
    // Cutting at 0x1C + 140 leaves DRLS, which needs 388 bytes from 0x1C, incomplete. Only the
    // start of the offset is pinned, because the exact byte where reading stops inside the entries
    // is not checked.
    const ToolResult r = Run({"sections", Write("cut.svg", Truncated(Game(), 0x1C + 140)).string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(Lines(r.out), Prefix(GameLines(), 2));
    const Lines_t err = Lines(r.err);
    ASSERT_EQ(err.size(), 2u) << r.err;
    EXPECT_EQ(err[0].rfind("stopped at offset 0x000000", 0), 0u) << err[0];
    EXPECT_NE(err[0].find(" inside the DRLS section at 0x0000001C: the file ends inside"), std::string::npos)
        << err[0];
    EXPECT_EQ(err[1], "The save game file could not be opened");
}

TEST_F(SectionsCommand, ALengthBeyondTheFileIsReportedWithTheSection) {
    // At 0x10 an SVGM header claims 1000 bytes, but only the 5 bytes of "short" follow. The stop
    // is reported at 0x1C, just past that header where the payload would start, together with the
    // section's own offset.
    const Bytes bytes = Cat({Svgm(Text("svgm")), Header("MGVS", 1000), Text("short")});
    const ToolResult r = Run({"sections", Write("long.svg", bytes).string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(Lines(r.out), Prefix(GameLines(), 1));
    const Lines_t err = Lines(r.err);
    ASSERT_EQ(err.size(), 2u) << r.err;
    EXPECT_EQ(err[0].rfind("stopped at offset 0x0000001C inside the SVGM section at 0x00000010: ", 0), 0u)
        << err[0];
}

TEST_F(SectionsCommand, NoQualifyingResultsStopAfterTheLastSection) {
    // All three sections load and are listed, but none is a RES of kind 1. The stop is therefore
    // placed after the last section, following the no-qualifying message.
    const Bytes bytes = Cat({Svgm(Text("svgm")), Wknf(0, {}), Drls(Drivers(2))});
    const ToolResult r = Run({"sections", Write("noq.svg", bytes).string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(Lines(r.out), Prefix(GameLines(), 3));
    EXPECT_EQ(Lines(r.err),
              (Lines_t{kNoQualifyingMessage, "stopped after the last section: no usable qualifying results",
                       "The save game file could not be opened"}));
}

TEST_F(SectionsCommand, AMissingFileStopsBeforeTheFirstSection) {
    // Only the start of the first stderr line is checked, since the line goes on with the path.
    const ToolResult r = Run({"sections", PathOf("missing.svg")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    const Lines_t err = Lines(r.err);
    ASSERT_EQ(err.size(), 2u) << r.err;
    EXPECT_EQ(err[0].rfind("stopped before the first section: cannot open ", 0), 0u) << err[0];
    EXPECT_EQ(err[1], "The save game file could not be opened");
}

} // namespace
