// A folder, a FIFO or a device given as the save file fails at once instead of hanging.
#include "save_builder.h"
#include "scratch_folder.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using robustness::ScratchFolder;

// For show and edit this must be the whole of stderr, followed by a newline.
constexpr const char* kCannotOpen = "The save game file could not be opened";

class NonRegularInput : public ::testing::Test {
protected:
    // All three paths end in .svg, so only their file type differs from a real save. SetUp stops
    // the test if mkfifo does not return 0.
    void SetUp() override {
        fs::create_directory(m_folder / "folder.svg");
        ASSERT_EQ(::mkfifo((m_folder / "pipe.svg").c_str(), 0600), 0);
        // Through the link, a path to a FIFO must be refused even when the path itself is a
        // symlink.
        fs::create_symlink(m_folder / "pipe.svg", m_folder / "link-to-pipe.svg");
    }

    // Runs the tool; a run that does not end within ten seconds is killed and reported.
    ToolExit Run(const std::vector<std::string>& args) {
        ToolProcess tool(args, m_folder.Path());
        // A blocking open on the FIFO shows up here as a run that does not end. The killed run's
        // ToolExit is still returned, so the other checks go on reporting.
        if (auto done = tool.WaitFor(10s))
            return *done;
        // This reads args[0] and args[1], so Run needs at least two arguments; every call here
        // passes a command and a path.
        ADD_FAILURE() << "kelvane-grid " << args[0] << " " << args[1] << " did not end within ten seconds";
        return tool.Kill();
    }

    ScratchFolder m_folder;
};

TEST_F(NonRegularInput, EveryCommandFailsWithTheOpenMessageAndExitOne) {
    // Five inputs times three commands makes fifteen runs.
    const std::string inputs[] = {(m_folder / "folder.svg").string(), (m_folder / "pipe.svg").string(),
                                  (m_folder / "link-to-pipe.svg").string(), "/dev/zero", "/dev/null"};
    for (const std::string& input : inputs) {
        for (const char* command : {"show", "sections", "edit"}) {
            const ToolExit result = Run({command, input});
            const std::string context = std::string(command) + " " + input;
            EXPECT_EQ(result.code, 1) << context;
            EXPECT_NE(result.err.find(kCannotOpen), std::string::npos) << context << ": " << result.err;
            // sections is the only command allowed more than the open message, because it explains
            // the refusal.
            if (std::string(command) == "sections") {
                // Its report says why, after the open message.
                EXPECT_NE((result.out + result.err).find("not a regular file"), std::string::npos) << context;
            } else {
                EXPECT_EQ(result.err, std::string(kCannotOpen) + "\n") << context;
                EXPECT_EQ(result.out, "") << context;
            }
        }
    }
    // Nothing was written beside the inputs.
    EXPECT_TRUE(fs::is_directory(m_folder / "folder.svg"));
    // The folder given as input is still empty, so no temporary was created inside it.
    EXPECT_TRUE(fs::is_empty(m_folder / "folder.svg"));
    EXPECT_TRUE(fs::is_fifo(m_folder / "pipe.svg"));
}

TEST_F(NonRegularInput, EditNeverSavesOverAFolderOrPipeGivenAsOutput) {
    const fs::path game = m_folder / "game.svg";
    fixtures::WriteFile(game, fixtures::SimpleSave(3));
    // The input is a regular save; only the --output path is a folder, a FIFO or a link to the
    // FIFO.
    for (const char* output : {"folder.svg", "pipe.svg", "link-to-pipe.svg"}) {
        const ToolExit result =
            Run({"edit", game.string(), "--reverse", "--output", (m_folder / output).string()});
        EXPECT_EQ(result.code, 1) << output;
        EXPECT_EQ(result.err, "The save game file could not be saved\n") << output;
        // No temporary may be left beside the output path that was refused.
        EXPECT_TRUE(m_folder.TemporariesOf(m_folder / output).empty()) << output;
    }
    EXPECT_TRUE(fs::is_fifo(m_folder / "pipe.svg"));
    // The input file is still byte for byte what was written before the runs.
    EXPECT_EQ(fixtures::ReadFile(game), fixtures::SimpleSave(3));
}

} // namespace
