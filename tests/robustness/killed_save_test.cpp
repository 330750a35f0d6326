// `kelvane-grid edit` killed with SIGKILL at random moments of saving a large file in place.
//
// Reversing the grid twice gives the original order back, so every run turns the file from
// one of two known contents into the other. Whenever it is killed, the file must hold exactly
// one of them, and a stale temporary file must not stop or spoil the next save.
#include "sample_saves.h"
#include "save_builder.h"
#include "scratch_folder.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using fixtures::Bytes;
using robustness::ScratchFolder;

constexpr int kRuns = 40;
constexpr std::size_t kFileSize = 8u << 20;

// The whole file in one read: the builder's byte-by-byte reader is slow on megabytes.
Bytes ReadWhole(const fs::path& path) {
    Bytes bytes(fs::file_size(path));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(in) << path;
    return bytes;
}

class KilledSave : public ::testing::Test {
protected:
    // Runs an edit to its end and returns how long it took.
    milliseconds EditToTheEnd(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"edit", m_target.string()};
        args.insert(args.end(), ops.begin(), ops.end());
        const auto start = steady_clock::now();
        ToolProcess tool(args, m_scratch.Path());
        const std::optional<ToolExit> done = tool.WaitFor(120s);
        EXPECT_TRUE(done && done->code == 0) << (done ? done->err : "the edit did not end");
        return duration_cast<milliseconds>(steady_clock::now() - start);
    }

    ScratchFolder m_folder;  // holds only the save file and its temporaries
    ScratchFolder m_scratch; // the tool's captured output
    fs::path m_target = m_folder / "large.svg";
};

TEST_F(KilledSave, TargetHoldsOldOrNewBytesAndStaleTemporariesDoNoHarm) {
    fixtures::WriteFile(m_target, fixtures::LargeSave(kFileSize));
    EditToTheEnd({}); // a first save writes the bytes every later save reproduces
    const Bytes unreversed = ReadWhole(m_target);
    milliseconds runTime = EditToTheEnd({"--reverse"});
    const Bytes reversed = ReadWhole(m_target);
    // The first runs pay for a cold cache; the fastest of a few is what a kill must undercut.
    for (int warm = 0; warm < 2; ++warm)
        runTime = std::min(runTime, EditToTheEnd({"--reverse", "--reverse"}));
    ASSERT_NE(unreversed, reversed);
    ASSERT_EQ(unreversed.size(), reversed.size());

    std::mt19937 random(20261215);
    // Kill moments spread over the whole run, start-up and the final rename included.
    std::uniform_int_distribution<long> moment(0, runTime.count() * 11 / 10);
    int killed = 0;
    int oldBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        const Bytes before = ReadWhole(m_target);
        ToolProcess tool({"edit", m_target.string(), "--reverse"}, m_scratch.Path());
        const std::optional<ToolExit> finished = tool.WaitFor(milliseconds(moment(random)));
        if (!finished) {
            ++killed;
            tool.Kill();
        } else {
            EXPECT_EQ(finished->code, 0) << finished->err;
        }
        const Bytes after = ReadWhole(m_target);
        const bool same = after == before;
        oldBytes += same ? 1 : 0;
        EXPECT_TRUE(same || after == (before == unreversed ? reversed : unreversed))
            << "run " << run << " left a file that is neither the old nor the new one";
    }
    const std::size_t stale = m_folder.TemporariesOf(m_target).size();

    // The next save, with the stale temporaries still there, works and writes the right bytes.
    const Bytes before = ReadWhole(m_target);
    EditToTheEnd({"--reverse"});
    EXPECT_EQ(ReadWhole(m_target), before == unreversed ? reversed : unreversed);
    EXPECT_EQ(m_folder.TemporariesOf(m_target).size(), stale) << "a save touched another run's temporary";
    std::printf("%d runs, %d killed while running, %d left the old bytes, %zu stale temporaries; "
                "an uninterrupted edit of %zu MiB took %lld ms\n",
                kRuns, killed, oldBytes, stale, kFileSize >> 20, static_cast<long long>(runTime.count()));
    EXPECT_GE(killed, kRuns / 4);
}

} // namespace
