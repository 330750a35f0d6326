// A save that fails at any write, or writes short, leaves the target as it was and no temporary.
#include "scratch_folder.h"

#include "exceptions.h"
#include "memory_stream.h"
#include "message_sink.h"
#include "sample_saves.h"
#include "save_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using fixtures::Bytes;
using robustness::ScratchFolder;

// Discards messages; these tests check files and save errors, not what is shown.
class NoMessages : public IMessageSink {
public:
    void ShowMessage(std::string_view) override {}
};

// none passes every write through and only counts the calls; that is how CountWrites measures a
// save.
enum class Fault { none, failBeforeWriting, writeShort };

// Passes writes through to the file and breaks the chosen one: it throws before writing, or
// after handing over half of its bytes, as a disk that fills up mid-write would.
class FaultySink : public ByteSink {
public:
    // calls is held by reference, so the test sees how many writes a save made, the failing one
    // included.
    FaultySink(ByteSink& file, int failAt, Fault fault, int& calls)
        : m_file(file), m_failAt(failAt), m_fault(fault), m_calls(calls) {}

    void WriteAll(const std::uint8_t* src, std::size_t n) override {
        // The comparison uses the value before the increment, so writes are numbered from zero:
        // with failAt 2, writes 0 and 1 pass and write 2 breaks. With failAt -1, nothing ever
        // matches.
        if (m_calls++ == m_failAt && m_fault != Fault::none) {
            if (m_fault == Fault::writeShort)
                m_file.WriteAll(src, n / 2);
            throw CFileException("injected write failure");
        }
        m_file.WriteAll(src, n);
    }

private:
    ByteSink& m_file;
    int m_failAt;
    Fault m_fault;
    int& m_calls;
};

// A file of many small sections, so a save makes many buffered writes.
Bytes ManySessions() {
    using namespace fixtures;
    // The ids run 42 down to 0, which fills the 43 drivers of the DRLS section.
    std::vector<int> ids;
    for (int i = 0; i < 43; ++i)
        ids.push_back(42 - i);
    Bytes bytes = Cat({Svgm(Text("header")), Drls(Drivers(43)), Res(1, QualifyingRows(ids))});
    // Forty more sessions give the save many small sections to write.
    for (int s = 0; s < 40; ++s)
        bytes = Cat({bytes, Res(2, QualifyingRows(ids))});
    return bytes;
}

class SaveFaults : public ::testing::Test {
protected:
    void LoadCopyOf(const Bytes& bytes) {
        m_original = bytes;
        fixtures::WriteFile(m_target, bytes);
        m_doc = std::make_unique<CSaveGame>(m_messages);
        ASSERT_TRUE(m_doc->Load(m_target)) << m_doc->GetLoadFailure().reason;
        // The reversed grid is what later successful saves must write, and m_edited records those
        // bytes. The ASSERT_NE below makes a successful save distinguishable from an untouched
        // target.
        std::reverse(m_doc->GetGridOrder().begin(), m_doc->GetGridOrder().end());
        MemorySink sink;
        m_doc->Store(sink);
        m_edited = sink.Bytes();
        ASSERT_NE(m_edited, m_original);
    }

    // How many writes a whole save makes.
    int CountWrites() {
        // Counts by saving into a separate file with a sink that never fails, then removes that
        // file and clears the seam.
        int calls = 0;
        InjectFault(Fault::none, -1, calls);
        EXPECT_TRUE(m_doc->Save(m_folder / "counting.svg"));
        fs::remove(m_folder / "counting.svg");
        m_doc->SetOutputSeam({});
        return calls;
    }

    void InjectFault(Fault fault, int failAt, int& calls) {
        // Every save counts its writes from zero.
        m_doc->SetOutputSeam([fault, failAt, &calls](ByteSink& file) {
            // The seam runs once per save, so the three saves of one loop step each fail at the
            // same write index.
            calls = 0;
            return std::make_unique<FaultySink>(file, failAt, fault, calls);
        });
    }

    // Nothing but the target, unchanged, and the given other files are in the folder.
    void ExpectFolderUntouched(const std::string& context, std::size_t otherFiles = 0) {
        EXPECT_EQ(fixtures::ReadFile(m_target), m_original) << context;
        EXPECT_TRUE(m_folder.TemporariesOf(m_target).empty()) << context;
        // Counts all entries in the folder: the target plus otherFiles. Any leftover temporary or
        // new file makes the count too large.
        const auto entries = std::distance(fs::directory_iterator(m_folder.Path()), fs::directory_iterator());
        EXPECT_EQ(static_cast<std::size_t>(entries), 1 + otherFiles) << context;
    }

    ScratchFolder m_folder;
    fs::path m_target = m_folder / "game.svg";
    NoMessages m_messages;
    std::unique_ptr<CSaveGame> m_doc;
    Bytes m_original;
    Bytes m_edited;
    // Used only by the sink in the folder-swap test, which never fails.
    int m_calls = 0;
};

struct FaultFile {
    const char* name;
    Bytes bytes;
};

TEST_F(SaveFaults, FailureAtEveryWriteLeavesTargetAndFolderAsTheyWere) {
    const FaultFile files[] = {{"large-svgm", fixtures::LargeSave(64 * 1024)},
                               {"many-sessions", ManySessions()}};
    int injected = 0;
    for (const FaultFile& file : files) {
        LoadCopyOf(file.bytes);
        const int writes = CountWrites();
        // At least three writes means the failures hit an early, a middle and a final write.
        ASSERT_GE(writes, 3) << file.name;
        const fs::path other = m_folder / "other.svg";
        fixtures::WriteFile(other, file.bytes);
        for (Fault fault : {Fault::failBeforeWriting, Fault::writeShort}) {
            // injected grows by 3 because each step makes three failing saves: to the target, to
            // other.svg, and to new.svg.
            for (int k = 0; k < writes; ++k, injected += 3) {
                const std::string context = std::string(file.name) + " write " + std::to_string(k) +
                                            (fault == Fault::writeShort ? " short" : " failed");
                int calls = 0;
                InjectFault(fault, k, calls);
                // Save() writes back to the loaded path, m_target; the final clean save below
                // confirms this by finding m_edited there.
                EXPECT_FALSE(m_doc->Save()) << context;
                EXPECT_FALSE(m_doc->GetSaveError().empty()) << context;
                // An existing file other than the loaded one must also keep its bytes when a save
                // into it fails.
                EXPECT_FALSE(m_doc->Save(other)) << context;
                EXPECT_EQ(fixtures::ReadFile(other), file.bytes) << context;
                EXPECT_FALSE(m_doc->Save(m_folder / "new.svg")) << context;
                EXPECT_FALSE(fs::exists(m_folder / "new.svg")) << context;
                // otherFiles is 1 for other.svg; new.svg must not exist.
                ExpectFolderUntouched(context, 1);
            }
        }
        // The failed saves did no harm to the document: a clean save writes the edited bytes.
        m_doc->SetOutputSeam({});
        ASSERT_TRUE(m_doc->Save()) << m_doc->GetSaveError();
        EXPECT_EQ(fixtures::ReadFile(m_target), m_edited);
        EXPECT_TRUE(m_folder.TemporariesOf(m_target).empty());
        // Removed so the next file's ExpectFolderUntouched counts start over.
        fs::remove(other);
    }
    std::printf("survived %d injected save failures\n", injected);
}

// Root ignores permission bits, so these failures are made by changing what the paths are.
TEST_F(SaveFaults, TargetReplacedByAFolderDuringTheSaveLeavesNoTemporary) {
    LoadCopyOf(fixtures::SimpleSave(5));
    const fs::path aside = m_folder / "aside";
    // The seam receives the save's output sink, so the swap happens while the save is under way.
    // The target path becomes a folder, and the original file is kept as aside. The sink itself
    // never fails, so only the step that replaces the target can fail.
    m_doc->SetOutputSeam([&](ByteSink& file) {
        fs::rename(m_target, aside);
        fs::create_directory(m_target);
        return std::make_unique<FaultySink>(file, -1, Fault::none, m_calls);
    });
    EXPECT_FALSE(m_doc->Save());
    EXPECT_TRUE(fs::is_directory(m_target));
    EXPECT_TRUE(m_folder.TemporariesOf(m_target).empty());
    // The original file, moved aside, still holds its original bytes.
    EXPECT_EQ(fixtures::ReadFile(aside), m_original);
}

TEST_F(SaveFaults, FolderThatIsGoneOrNoFolderRefusesTheSave) {
    LoadCopyOf(fixtures::SimpleSave(5));
    // Here the parent of the path is a regular file, so no file can be created there.
    const fs::path parentIsAFile = m_target / "game.svg";
    EXPECT_FALSE(m_doc->Save(parentIsAFile));
    // Saving to the folder path itself must be refused.
    EXPECT_FALSE(m_doc->Save(m_folder.Path()));
    ExpectFolderUntouched("no folder to save into");

    // With the whole folder gone, both saves must fail without creating it again.
    fs::remove_all(m_folder.Path());
    EXPECT_FALSE(m_doc->Save());
    EXPECT_FALSE(m_doc->Save(m_target));
    EXPECT_FALSE(fs::exists(m_folder.Path()));
}

TEST_F(SaveFaults, FolderThatBecameUnwritableRefusesTheSave) {
    // geteuid returns 0 for root, which the permission check below would not stop.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permission bits; the cases above change the paths instead";
    LoadCopyOf(fixtures::SimpleSave(5));
    // With read and execute only, no entry can be created in the folder, a temporary included.
    fs::permissions(m_folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(m_doc->Save());
    EXPECT_FALSE(m_doc->Save(m_folder / "new.svg"));
    // Write permission is restored before the folder checks run.
    fs::permissions(m_folder.Path(), fs::perms::owner_all);
    ExpectFolderUntouched("unwritable folder");
}

} // namespace
