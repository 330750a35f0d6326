// Open..., Save, Save As... and Exit against fakes and real files in a temporary folder.
#include "editor_commands.h"

#include "doc_builder.h"
#include "editor_messages.h"
#include "fake_editor_host.h"
#include "fake_list_view.h"
#include "resource.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using fixtures::Bytes;
using Events = std::vector<std::string>;

// The six control ids in the order the commands enable and disable them; both lists keep the same
// order.
const Events kEnabled{"enable 1004", "enable 1003", "enable 1007",
                      "enable 1008", "enable 1006", "enable 1002"};
const Events kDisabled{"disable 1004", "disable 1003", "disable 1007",
                       "disable 1008", "disable 1006", "disable 1002"};

// Appends second to a copy of first, so an expected event sequence can be built from its parts.
Events Then(Events first, const Events& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The grid order a file holds, as a fresh Open... would show it.
std::vector<std::int32_t> GridIn(const fs::path& path) {
    // A separate document and log, so reading a file back leaves the commands' own document
    // untouched.
    MessageLog log;
    CSaveGame doc(log);
    // This uses EXPECT rather than ASSERT, since a gtest ASSERT can only be used in a function
    // returning void.
    EXPECT_TRUE(doc.Load(path)) << path;
    const auto grid = doc.GetGridOrder();
    return {grid.begin(), grid.end()};
}

class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_game = m_folder / "game.svg";
        // Four drivers. The bytes are kept so tests can check that the file was never rewritten.
        m_original = fixtures::SimpleSave(4);
        fixtures::WriteFile(m_game, m_original);
    }
    // Opens game.svg through the button and forgets the events it caused.
    void OpenGame() {
        // The host's open dialog answers with game.svg from here on, until a test changes
        // openPath.
        m_host.openPath = m_game;
        m_commands.OnOpen();
        ASSERT_NE(m_commands.GetSaveGame(), nullptr);
        // Clears the enable events from opening, so each test sees only the events its own steps
        // cause.
        m_host.events.clear();
    }
    // An edit that shows in the file: grid 3, 2, 1, 0.
    void Edit() { m_commands.OnReverseOrder(); }

    TempFolder m_folder;
    fs::path m_game;
    Bytes m_original;
    FakeListView m_list{5};
    FakeEditorHost m_host;
    EditorCommands m_commands{m_list, m_host};
};

TEST_F(FileCommandsTest, StartStateDisablesTheSixButtonsInOrder) {
    m_commands.DisableDocumentButtons();
    EXPECT_EQ(m_host.events, kDisabled);
}

TEST_F(FileCommandsTest, OpenLoadsShowsAndEnablesTheSixButtons) {
    m_host.openPath = m_game;
    m_commands.OnOpen();
    ASSERT_NE(m_commands.GetSaveGame(), nullptr);
    // Four drivers and the closing line.
    EXPECT_EQ(m_list.Count(), 5);
    EXPECT_EQ(m_host.events, kEnabled);
}

TEST_F(FileCommandsTest, CancelledOpenKeepsDocumentListAndButtons) {
    OpenGame();
    const CSaveGame* doc = m_commands.GetSaveGame();
    Edit();
    m_list.SetCurSel(2);
    m_host.openPath.reset();
    m_commands.OnOpen();
    EXPECT_EQ(m_commands.GetSaveGame(), doc);
    EXPECT_EQ(m_list.GetCurSel(), 2);
    EXPECT_EQ(m_list.Lines().front(), " 1 - First3 Last3 (4)");
    EXPECT_TRUE(m_host.events.empty());
}

struct BadFile {
    const char* what;
    Bytes bytes; // written as bad.svg, unless `missing`
    bool missing;
    Events loadMessages; // what the load shows before the command's own message
};

class FailedOpen : public FileCommandsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FailedOpen, AfterAGoodOneLeavesNoDocumentAnEmptyListAndSixDisabledButtons) {
    const BadFile& c = GetParam();
    OpenGame();
    const fs::path bad = m_folder / "bad.svg";
    if (!c.missing)
        fixtures::WriteFile(bad, c.bytes);
    m_host.openPath = bad;
    // The open fails after a good one, so the earlier document must be dropped, not kept.
    m_commands.OnOpen();
    EXPECT_EQ(m_commands.GetSaveGame(), nullptr);
    EXPECT_EQ(m_list.Count(), 0) << "not even the closing line";
    // Load messages come first, then the open failure, then the six buttons disabled in the same
    // order as at start.
    EXPECT_EQ(m_host.events,
              Then(Then(c.loadMessages, {"message: The save game file could not be opened"}), kDisabled));
    // With no document the commands have nothing to act on, and do nothing.
    m_commands.OnMoveDown();
    m_commands.OnReverseOrder();
    m_commands.OnSave();
    EXPECT_EQ(m_list.Count(), 0);
    // OnSave with no document wrote nothing, so game.svg still holds its original bytes.
    EXPECT_EQ(fixtures::ReadFile(m_game), m_original);
}

Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

const char* const kNoQualifying = "message: No qualifying results found!  Be sure to actually run a "
                                  "qualifying session before saving the game!";

// Missing shows no load message, only the open failure. An empty file and a file without a
// qualifying session both get the qualifying message. A cut-off driver entry fails with no load
// message at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedOpen,
    ::testing::Values(BadFile{"Missing", {}, true, {}}, BadFile{"Empty", {}, false, {kNoQualifying}},
                      BadFile{"UnsupportedTag",
                              fixtures::Cat({fixtures::Svgm({}), fixtures::Text("JUNKJUNKJUNK")}),
                              false,
                              {"message: Unsupported file type!"}},
                      BadFile{"NoQualifyingSession",
                              fixtures::Cat({fixtures::Drls(fixtures::Drivers(2)),
                                             fixtures::Res(2, fixtures::QualifyingRows({0, 1}))}),
                              false,
                              {kNoQualifying}},
                      BadFile{"TruncatedDriverEntry", Truncated(fixtures::SimpleSave(4), 200), false, {}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(FileCommandsTest, OpeningTheLoadedFileAgainDropsUnsavedEdits) {
    OpenGame();
    Edit();
    // openPath still points at game.svg, so this reloads it from disk: the reversed grid is gone
    // and the first line is driver 0 again.
    m_commands.OnOpen();
    EXPECT_EQ(m_list.Lines().front(), " 1 - First0 Last0 (1)");
    EXPECT_EQ(m_host.events, kEnabled);
}

TEST_F(FileCommandsTest, SaveWritesTheEditsOverTheOpenedFileAndShowsNothing) {
    OpenGame();
    Edit();
    m_list.SetCurSel(1);
    m_commands.OnSave();
    EXPECT_TRUE(m_host.events.empty());
    EXPECT_EQ(GridIn(m_game), (std::vector<std::int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(m_list.GetCurSel(), 1) << "the list is left as it was";
}

TEST_F(FileCommandsTest, SaveAfterSaveAsWritesToTheOpenedFile) {
    OpenGame();
    Edit();
    const fs::path copy = m_folder / "copy.svg";
    m_host.savePath = copy;
    // Save As writes the copy, but the document stays bound to game.svg, which keeps its original
    // bytes.
    m_commands.OnSaveAs();
    EXPECT_EQ(GridIn(copy), (std::vector<std::int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(fixtures::ReadFile(m_game), m_original);

    // Reversing again restores 0 1 2 3, and Save writes that to game.svg, not to the copy.
    m_commands.OnReverseOrder();
    m_commands.OnSave();
    EXPECT_TRUE(m_host.events.empty());
    EXPECT_EQ(GridIn(m_game), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(GridIn(copy), (std::vector<std::int32_t>{3, 2, 1, 0}));
}

TEST_F(FileCommandsTest, SaveAsOntoAnExistingFileAsksAndNoWritesNothing) {
    OpenGame();
    Edit();
    const fs::path other = m_folder / "other.svg";
    const Bytes before = fixtures::Text("someone else's file");
    fixtures::WriteFile(other, before);
    m_host.savePath = other;
    // Answering no leaves the existing file as it was. The same question is asked again on the
    // second try, and yes overwrites the file.
    m_host.answerYes = false;
    m_commands.OnSaveAs();
    EXPECT_EQ(m_host.events, Events{"question: File already exists.  Do you wish to overwrite?"});
    EXPECT_EQ(fixtures::ReadFile(other), before);

    m_host.events.clear();
    m_host.answerYes = true;
    m_commands.OnSaveAs();
    EXPECT_EQ(m_host.events, Events{"question: File already exists.  Do you wish to overwrite?"});
    EXPECT_EQ(GridIn(other), (std::vector<std::int32_t>{3, 2, 1, 0}));
}

TEST_F(FileCommandsTest, SaveAsToANewNameAsksNothingAndAddsNoExtension) {
    OpenGame();
    // No extension is appended: the file is written under exactly the chosen name.
    m_host.savePath = m_folder / "noextension";
    m_commands.OnSaveAs();
    EXPECT_TRUE(m_host.events.empty());
    EXPECT_EQ(GridIn(m_folder / "noextension"), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_FALSE(fs::exists(m_folder / "noextension.svg"));
}

TEST_F(FileCommandsTest, CancelledSaveAsWritesNothing) {
    OpenGame();
    // savePath was never set, so the save dialog is cancelled, and only game.svg remains in the
    // folder.
    m_commands.OnSaveAs();
    EXPECT_TRUE(m_host.events.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(FileCommandsTest, SaveAfterTheOpenedFileWasDeletedFailsAndCreatesNothing) {
    OpenGame();
    Edit();
    // Save does not recreate a deleted file. It reports failure, and the document with its
    // reversed grid stays.
    fs::remove(m_game);
    m_commands.OnSave();
    EXPECT_EQ(m_host.events, Events{"message: The save game file could not be saved"});
    EXPECT_FALSE(fs::exists(m_game));
    EXPECT_NE(m_commands.GetSaveGame(), nullptr) << "the document and its edits stay";
    EXPECT_EQ(m_list.Lines().front(), " 1 - First3 Last3 (4)");
}

TEST_F(FileCommandsTest, SaveAsThatCannotWriteTheTargetKeepsTheDocumentBoundToItsFile) {
    OpenGame();
    Edit();
    // One target is a path in a missing folder and the other an existing folder. Only the folder
    // exists, so only it triggers the overwrite question, which the host answers yes before the
    // write fails.
    const std::vector<fs::path> unwritable{m_folder / "no-such-folder" / "x.svg", m_folder / "a-folder"};
    fs::create_directory(m_folder / "a-folder");
    for (const fs::path& target : unwritable) {
        m_host.events.clear();
        m_host.savePath = target;
        m_commands.OnSaveAs();
        const Events expected = fs::exists(target) ? Events{"question: " + std::string(kOverwriteQuestion),
                                                            "message: The save game file could not be saved"}
                                                   : Events{"message: The save game file could not be saved"};
        EXPECT_EQ(m_host.events, expected) << target;
    }
    // The failed write did not replace the folder.
    EXPECT_TRUE(fs::is_directory(m_folder / "a-folder"));
    m_host.events.clear();
    // Failed Save As attempts leave the document bound to game.svg, so Save writes there without a
    // message.
    m_commands.OnSave();
    EXPECT_TRUE(m_host.events.empty());
    EXPECT_EQ(GridIn(m_game), (std::vector<std::int32_t>{3, 2, 1, 0}));
}

TEST_F(FileCommandsTest, ExitEndsTheDialogAsACancelAndWritesNothing) {
    OpenGame();
    Edit();
    // Exit ends the dialog with IDCANCEL and does not save the reversed grid.
    m_commands.OnExit();
    EXPECT_EQ(m_host.events, Events{"end " + std::to_string(IDCANCEL)});
    EXPECT_EQ(fixtures::ReadFile(m_game), m_original);
}

} // namespace
