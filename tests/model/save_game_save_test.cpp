// Saving a document: the grid write-back, the section order, and saves that cannot corrupt.
#include "message_capture.h"

#include "exceptions.h"
#include "memory_stream.h"
#include "safe_file_writer.h"
#include "save_builder.h"
#include "save_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

// Serializes into memory. The bytes serve as the expected result of a disk save and as input for
// reloading.
Bytes StoreToMemory(CSaveGame& doc) {
    MemorySink sink;
    doc.Store(sink);
    return sink.Bytes();
}

// Uses EXPECT rather than ASSERT, since gtest's ASSERT works only in void functions. A failed load
// still returns the document and prints its failure reason.
std::unique_ptr<CSaveGame> LoadOrDie(const Bytes& bytes, IMessageSink& sink) {
    auto doc = std::make_unique<CSaveGame>(sink);
    MemorySource source(bytes);
    EXPECT_TRUE(doc->Load(source)) << doc->GetLoadFailure().reason;
    return doc;
}

// Overwrites the grid in place through the range GetGridOrder returns. The ASSERT leaves this
// helper early when the sizes differ, so the grid stays untouched.
void SetGrid(CSaveGame& doc, const std::vector<int>& ids) {
    auto grid = doc.GetGridOrder();
    ASSERT_EQ(grid.size(), ids.size());
    std::copy(ids.begin(), ids.end(), grid.begin());
}

// Two LPTBs, one with a child and one empty, show that both kinds are kept. The second Store shows
// that storing leaves the document as it was.
TEST(Store, UnchangedDocumentComesBackByteForByte) {
    MessageCapture capture;
    // Drivers with zero fill, so the 80 dropped bytes are zeros already.
    std::vector<Driver> drivers = Drivers(4);
    for (Driver& d : drivers)
        d.fill = 0;
    const Bytes bytes = Cat({Svgm(Text("header")), Wknf(5, Text("abcdefgh")), Drls(drivers),
                             Res(1, QualifyingRows({3, 1, 2, 0})), Res(2, QualifyingRows({0, 1})),
                             Lptb(Text("x")), EmptyLptb()});
    auto doc = LoadOrDie(bytes, capture);
    EXPECT_EQ(StoreToMemory(*doc), bytes);
    EXPECT_EQ(StoreToMemory(*doc), bytes); // a second save writes the same bytes
}

// Kinds 2 to 6 are not qualifying, so only the first RES feeds the grid. The LPTBs alternate
// between a child holding the number's text and an empty one whose negative length -i must go back
// as read. Equal output shows that each kind keeps its file order.
TEST(Store, ManySmallSectionsComeBackInOrder) {
    // Enough sessions and tables that their memory grows from small heap blocks into mapped ones.
    MessageCapture capture;
    Bytes sessions = Res(1, QualifyingRows({1, 0}));
    Bytes tables;
    for (int i = 0; i < 20000; ++i) {
        const Bytes res = Res(2 + i % 5, QualifyingRows({i % 7}), static_cast<std::uint8_t>(i));
        sessions.insert(sessions.end(), res.begin(), res.end());
        const Bytes lptb = i % 2 ? EmptyLptb(-i) : Lptb(Text(std::to_string(i)));
        tables.insert(tables.end(), lptb.begin(), lptb.end());
    }
    const Bytes bytes = Cat({sessions, tables});
    auto doc = LoadOrDie(bytes, capture);
    EXPECT_EQ(doc->GetRESList().size(), 20001u);
    EXPECT_EQ(doc->GetLPTBList().size(), 20000u);
    EXPECT_EQ(StoreToMemory(*doc), bytes);
}

// Position k of the grid goes into row k of both the kind 1 and the kind 8 session, with the id in
// byte 9 and the id plus one in byte 8. The kind 2 session keeps its ids, and reloading derives
// the same grid.
TEST(Store, GridGoesIntoEveryQualifyingListButNotOtherSessions) {
    MessageCapture capture;
    const Bytes bytes = Cat({Drls(Drivers(10)), Res(1, QualifyingRows({0, 1, 2})),
                             Res(8, QualifyingRows({2, 0, 1})), Res(2, QualifyingRows({0, 1, 2}))});
    auto doc = LoadOrDie(bytes, capture);
    SetGrid(*doc, {5, 2, 9});
    MemorySink sink;
    doc->Store(sink);
    auto back = LoadOrDie(sink.Bytes(), capture);
    const auto& sessions = back->GetRESList();
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& row = sessions[s].GetRow(k).GetBytes();
            const std::uint8_t id = std::vector<std::uint8_t>{5, 2, 9}[k];
            EXPECT_EQ(row[9], id);
            EXPECT_EQ(row[8], id + 1);
        }
    // The race session is not touched: its rows still carry 0, 1, 2.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(sessions[2].GetRow(k).GetDriverId(), static_cast<int>(k));
    EXPECT_EQ(std::vector<int>(back->GetGridOrder().begin(), back->GetGridOrder().end()),
              (std::vector<int>{5, 2, 9}));
}

// The grid has two entries, taken from the first list. In the four-row later list only rows 0 and
// 1 are rewritten; row 2 keeps id 2 and its byte 8 of 3.
TEST(Store, RowsPastTheGridSizeInLaterListsStayAsRead) {
    MessageCapture capture;
    const Bytes bytes = Cat({Res(1, QualifyingRows({0, 1})), Res(8, QualifyingRows({4, 3, 2, 1}))});
    auto doc = LoadOrDie(bytes, capture);
    SetGrid(*doc, {7, 6});
    const Bytes out = StoreToMemory(*doc);
    auto back = LoadOrDie(out, capture);
    const CRESSection& later = back->GetRESList()[1];
    EXPECT_EQ(later.GetRow(0).GetDriverId(), 7);
    EXPECT_EQ(later.GetRow(1).GetDriverId(), 6);
    EXPECT_EQ(later.GetRow(2).GetDriverId(), 2);
    EXPECT_EQ(later.GetRow(2).GetBytes()[8], 3);
    EXPECT_EQ(later.GetRow(3).GetDriverId(), 1);
}

// The save writes the SVGM, the WKNF, then the RES and LPTB lists, whatever their order in the
// file. The earlier SVGM is dropped.
TEST(Store, FixedOrderOnlyPresentSectionsAndTheLastOfEachKind) {
    MessageCapture capture;
    const Bytes res = Res(1, QualifyingRows({0}));
    const Bytes bytes = Cat({res, EmptyLptb(), Svgm(Text("old")), Wknf(0, {}), Svgm(Text("new"))});
    auto doc = LoadOrDie(bytes, capture);
    EXPECT_EQ(StoreToMemory(*doc), Cat({Svgm(Text("new")), Wknf(0, {}), res, EmptyLptb()}));
}

// Each test starts from a three-driver save on disk, loaded by path. Its grid is changed to 2, 1,
// 0, so every save has a change to write.
class SaveToDisk : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("kelvane-save-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_original = SimpleSave(3);
        m_path = m_dir / "game.svg";
        WriteFile(m_path, m_original);
        m_doc = std::make_unique<CSaveGame>(m_capture);
        ASSERT_TRUE(m_doc->Load(m_path));
        SetGrid(*m_doc, {2, 1, 0});
    }
    // Owner permissions on the folder are restored first, because a test may have made it
    // read-only and remove_all could then not delete inside it.
    void TearDown() override {
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    // Everything in the folder except the listed names: temporaries that were left behind.
    std::vector<fs::path> Leftovers(std::initializer_list<const char*> expected) const {
        std::vector<fs::path> extra;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const auto name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end())
                extra.push_back(entry.path());
        }
        return extra;
    }
    // Replays the same grid change on a fresh in-memory load of the original bytes. The result is
    // what a correct disk save must contain.
    Bytes Expected() {
        MessageCapture capture;
        auto copy = LoadOrDie(m_original, capture);
        SetGrid(*copy, {2, 1, 0});
        return StoreToMemory(*copy);
    }

    MessageCapture m_capture;
    fs::path m_dir, m_path;
    Bytes m_original;
    std::unique_ptr<CSaveGame> m_doc;
};

// The file on disk is given two extra bytes after the load. After the save it holds exactly the
// expected bytes, so nothing of the longer old file remains.
TEST_F(SaveToDisk, SaveReplacesTheLoadedFileAndCutsAStaleTail) {
    Bytes withTail = m_original;
    withTail.insert(withTail.end(), {'X', 'Y'}); // ignored by the load, gone after the save
    WriteFile(m_path, withTail);
    ASSERT_TRUE(m_doc->Save()) << m_doc->GetSaveError();
    EXPECT_EQ(ReadFile(m_path), Expected());
    EXPECT_TRUE(Leftovers({"game.svg"}).empty());
}

// Saving to another path leaves GetPath on the loaded file. The later Save with grid 0, 1, 2 goes
// only to game.svg, so copy keeps the first result.
TEST_F(SaveToDisk, SaveAsWritesTheNewFileAndSaveStillGoesToTheLoadedOne) {
    ASSERT_TRUE(m_doc->Save(m_dir / "copy"));
    EXPECT_EQ(ReadFile(m_dir / "copy"), Expected()); // no extension added
    EXPECT_EQ(m_doc->GetPath(), m_path);
    SetGrid(*m_doc, {0, 1, 2});
    ASSERT_TRUE(m_doc->Save());
    EXPECT_EQ(ReadFile(m_dir / "copy"), Expected());
    EXPECT_NE(ReadFile(m_path), Expected());
    EXPECT_TRUE(Leftovers({"game.svg", "copy"}).empty());
}

// An empty Leftovers({}) means the folder holds nothing at all. The failed save neither recreated
// game.svg nor left a temporary.
TEST_F(SaveToDisk, SaveAfterTheFileWasDeletedFailsAndCreatesNothing) {
    fs::remove(m_path);
    EXPECT_FALSE(m_doc->Save());
    EXPECT_FALSE(fs::exists(m_path));
    EXPECT_TRUE(Leftovers({}).empty());
}

// The three targets cannot be written as a file: an existing folder, a path under a plain file,
// and a path in a missing folder. Each save fails with a message in GetSaveError, and the existing
// entries are left as they were.
TEST_F(SaveToDisk, FailuresLeaveTheTargetAsItWas) {
    fs::create_directory(m_dir / "folder.svg");
    WriteFile(m_dir / "plain", Text("not a folder"));
    const struct {
        const char* name;
        fs::path target;
    } cases[] = {
        {"target-is-a-folder", m_dir / "folder.svg"},
        {"parent-is-a-file", m_dir / "plain" / "game.svg"},
        {"missing-folder", m_dir / "nowhere" / "game.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_doc->Save(c.target));
        EXPECT_FALSE(m_doc->GetSaveError().empty());
    }
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.svg"));
    EXPECT_EQ(ReadFile(m_dir / "plain"), Text("not a folder"));
    EXPECT_TRUE(Leftovers({"game.svg", "folder.svg", "plain"}).empty());
}

// A sink that fails on the n-th write, after passing part of it on: a short write.
class FailingSink : public ByteSink {
public:
    FailingSink(ByteSink& inner, int failAt) : m_inner(inner), m_failAt(failAt) {}
    void WriteAll(const std::uint8_t* src, std::size_t n) override {
        if (m_calls++ == m_failAt) {
            m_inner.WriteAll(src, n / 2);
            throw CFileException("injected write failure");
        }
        m_inner.WriteAll(src, n);
    }

private:
    ByteSink& m_inner;
    int m_failAt;
    int m_calls = 0;
};

// The seam wraps the file's sink, so three saves fail partway: to the loaded path, to that path
// named explicitly, and to a new file. The original stays byte-identical, new.svg never appears,
// and no temporary remains. An empty seam restores plain writing.
TEST_F(SaveToDisk, InjectedWriteFailureLeavesTargetByteIdenticalAndNoTemporary) {
    m_doc->SetOutputSeam([](ByteSink& file) { return std::make_unique<FailingSink>(file, 0); });
    EXPECT_FALSE(m_doc->Save());
    EXPECT_FALSE(m_doc->Save(m_path));
    EXPECT_FALSE(m_doc->Save(m_dir / "new.svg"));
    EXPECT_EQ(ReadFile(m_path), m_original);
    EXPECT_FALSE(fs::exists(m_dir / "new.svg"));
    EXPECT_TRUE(Leftovers({"game.svg"}).empty());

    m_doc->SetOutputSeam({});
    EXPECT_TRUE(m_doc->Save());
    EXPECT_EQ(ReadFile(m_path), Expected());
}

// The SVGM payload is 20 MiB. This document's grid is not changed, so the file must equal an
// in-memory store of the same input.
TEST_F(SaveToDisk, LargeDocumentIsWrittenWhole) {
    // Big enough that the file's disk write is started several times while the save goes on.
    Bytes payload(std::size_t{20} << 20);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(i * 7 + (i >> 12));
    const fs::path big = m_dir / "big.svg";
    const Bytes bytes = Cat({SimpleSave(3), Svgm(payload)});
    WriteFile(big, bytes);
    CSaveGame doc(m_capture);
    ASSERT_TRUE(doc.Load(big));
    ASSERT_TRUE(doc.Save());
    MessageCapture capture;
    EXPECT_EQ(ReadFile(big), StoreToMemory(*LoadOrDie(bytes, capture)));
}

// An unrelated hidden file beside the target does not stop the save or change what it writes.
TEST_F(SaveToDisk, StaleTemporaryFromAKilledRunDoesNotDisturb) {
    WriteFile(m_dir / ".game.svg.~00000000ffff.tmp", Text("half a save"));
    ASSERT_TRUE(m_doc->Save());
    EXPECT_EQ(ReadFile(m_path), Expected());
}

// Owner read and write plus group read, mode 0640, must survive the replacement.
TEST_F(SaveToDisk, ReplacedFileKeepsItsPermissionBits) {
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(m_doc->Save());
    EXPECT_EQ(fs::status(m_path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Saving through the link writes the file it points to. The link stays a link rather than being
// replaced by a plain file.
TEST_F(SaveToDisk, SymbolicLinkIsFollowedAndKept) {
    fs::create_symlink(m_path, m_dir / "link.svg");
    ASSERT_TRUE(m_doc->Save(m_dir / "link.svg"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.svg"));
    EXPECT_EQ(ReadFile(m_path), Expected());
}

// Root bypasses permission bits, so the test is skipped for root. Once the file is writable again,
// a folder without write permission still refuses the save. The save therefore needs to write in
// the folder, not only to the file.
TEST_F(SaveToDisk, ReadOnlyFileOrFolderRefusesTheSave) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores permission bits; covered by the root-proof cases above";
    fs::permissions(m_path, fs::perms::owner_read);
    EXPECT_FALSE(m_doc->Save());
    EXPECT_FALSE(m_doc->Save(m_path));
    EXPECT_EQ(ReadFile(m_path), m_original);
    fs::permissions(m_path, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(m_doc->Save());
    EXPECT_EQ(ReadFile(m_path), m_original);
}

// A DRLS alone has no qualifying session, so the load fails. Save then refuses and creates no file
// at the given path.
TEST(Save, DocumentThatDidNotLoadIsNeverSaved) {
    MessageCapture capture;
    CSaveGame doc(capture);
    const Bytes bytes = Drls(Drivers(1));
    MemorySource source(bytes);
    EXPECT_FALSE(doc.Load(source));
    EXPECT_FALSE(doc.Save(fs::temp_directory_path() / "kelvane-never-written.svg"));
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "kelvane-never-written.svg"));
}

} // namespace
