// Loading a folder, a FIFO or a device fails as a file that cannot be opened, and never blocks.
#include "scratch_folder.h"

#include "message_sink.h"
#include "save_game.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string_view>

namespace {

namespace fs = std::filesystem;

class Messages : public IMessageSink {
public:
    void ShowMessage(std::string_view) override { ++count; }
    int count = 0;
};

TEST(NonRegularLoad, FolderPipeAndDevicesCannotBeOpened) {
    robustness::ScratchFolder folder;
    fs::create_directory(folder / "folder.svg");
    // Opening a FIFO without a writer would block for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe.svg").c_str(), 0600), 0);
    fs::create_symlink(folder / "pipe.svg", folder / "link-to-pipe.svg");
    const fs::path inputs[] = {folder / "folder.svg", folder / "pipe.svg", folder / "link-to-pipe.svg",
                               "/dev/zero", "/dev/null"};
    for (const fs::path& input : inputs) {
        Messages messages;
        CSaveGame doc(messages);
        EXPECT_FALSE(doc.Load(input)) << input;
        EXPECT_EQ(doc.GetLoadFailure().kind, LoadFailure::cannotOpen) << input;
        EXPECT_NE(doc.GetLoadFailure().reason.find("not a regular file"), std::string::npos) << input;
        EXPECT_EQ(messages.count, 0) << input;
        EXPECT_FALSE(doc.IsLoaded());
    }
}

} // namespace
