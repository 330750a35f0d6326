// The tool's command line: help, subcommands and the usage errors that need no file.
#include "tool_test.h"

namespace {

// This fixture adds nothing to ToolTest. It gives these tests the temporary folder and Run.
class CommandLine : public ToolTest {};

TEST_F(CommandLine, HelpOnTheToolAndEverySubcommand) {
    // Each of these five invocations must exit 0, print the usage banner on stdout and leave
    // stderr empty. args.front() names the failing invocation.
    const std::vector<std::vector<std::string>> asks{
        {"--help"}, {"-h"}, {"show", "--help"}, {"sections", "--help"}, {"edit", "--help"}};
    for (const auto& args : asks) {
        const ToolResult r = Run(args);
        EXPECT_EQ(r.exitCode, 0) << args.front();
        EXPECT_NE(r.out.find("Usage: kelvane-grid"), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // The edit help must show the SOURCE:TARGET form of --drop, and the top-level help must name
    // the sections subcommand.
    EXPECT_NE(Run({"edit", "--help"}).out.find("--drop S:D"), std::string::npos);
    EXPECT_NE(Run({"--help"}).out.find("sections"), std::string::npos);
}

// One invocation the tool must reject on its arguments alone. `what` names the test instance.
struct UsageCase {
    const char* what;
    std::vector<std::string> args;
    const char* says; // a part of the message on stderr
};

class UsageError : public ToolTest, public ::testing::WithParamInterface<UsageCase> {};

// Exit code 2 marks a usage error. Besides the message, stdout stays empty and nothing may appear
// in the test folder, so nothing was written.
TEST_P(UsageError, ExitsWithTwoAndAMessageAndWritesNothing) {
    const UsageCase& c = GetParam();
    const ToolResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path()));
}

// None of these files exist, which shows the arguments are checked before any file is opened. A
// seed must fit in 32 unsigned bits: both -1 and 4294967296, which is 2^32, are refused. A --seed
// only counts when a later --randomize follows it. An empty entry in --order is reported as the
// position "".
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageError,
    ::testing::Values(
        UsageCase{"Nothing", {}, "A subcommand is required"},
        UsageCase{"UnknownSubcommand", {"frobnicate", "x.svg"}, "Unknown subcommand \"frobnicate\""},
        UsageCase{"ShowWithoutFile", {"show"}, "FILE is required"},
        UsageCase{"SectionsWithoutFile", {"sections"}, "FILE is required"},
        UsageCase{"EditWithoutFile", {"edit", "--reverse"}, "FILE is required"},
        UsageCase{"ShowTwoFiles", {"show", "a.svg", "b.svg"}, "b.svg"},
        UsageCase{"ShowWithAnEdit", {"show", "a.svg", "--reverse"}, "--reverse"},
        UsageCase{"UnknownOp", {"edit", "a.svg", "--frobnicate"}, "--frobnicate"},
        UsageCase{"PositionNoNumber", {"edit", "a.svg", "--move-up", "x"}, "\"x\" is not a position"},
        UsageCase{"PositionMissing", {"edit", "a.svg", "--move-down"}, "--move-down"},
        UsageCase{"DropWithoutColon", {"edit", "a.svg", "--drop", "3"}, "SOURCE:TARGET"},
        UsageCase{"DropThreeParts", {"edit", "a.svg", "--drop", "1:2:3"}, "SOURCE:TARGET"},
        UsageCase{"OrderGap", {"edit", "a.svg", "--order", "1,,2"}, "\"\" is not a position"},
        UsageCase{"SeedNegative", {"edit", "a.svg", "--seed", "-1", "--randomize"}, "not a seed"},
        UsageCase{"SeedTooLarge", {"edit", "a.svg", "--seed", "4294967296", "--randomize"}, "not a seed"},
        UsageCase{"SeedWithoutRandomize", {"edit", "a.svg", "--seed", "4"}, "no --randomize follows"},
        UsageCase{
            "SeedAfterRandomize", {"edit", "a.svg", "--randomize", "--seed", "4"}, "no --randomize follows"},
        UsageCase{"OutputTwice", {"edit", "a.svg", "--output", "b.svg", "--output", "c.svg"}, "--output"}),
    [](const auto& p) { return std::string(p.param.what); });

} // namespace
