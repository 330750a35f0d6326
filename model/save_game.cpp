// The document: loading by tag, deriving the grid, writing it back and saving.
#include "save_game.h"

#include "archive.h"
#include "exceptions.h"
#include "file_stream.h"
#include "qualifying_list.h"
#include "safe_file_writer.h"
#include "section_io.h"

#include <algorithm>
#include <new>
#include <optional>

namespace {

// These texts go word for word to the message sink. The reasons passed to Fail are separate,
// shorter texts kept in the load failure.
constexpr const char* kUnsupportedFileType = "Unsupported file type!";
constexpr const char* kNoQualifyingResults =
    "No qualifying results found!  Be sure to actually run a qualifying session before saving the game!";
constexpr const char* kTooManyQualifying = "More than four qualifying sessions found!";
constexpr const char* kTooManyDrivers = "More than 43 drivers in the qualifying results!";

// Reads a top-level tag one byte at a time. False when the input ends before or inside it:
// then the sections are complete, and up to three stray bytes at the end are ignored.
bool ReadTopLevelTag(CArchive& ar, Tag& tag) {
    try {
        for (std::uint8_t& b : tag)
            b = ar.ReadUInt8();
        return true;
    } catch (const CArchiveException& e) {
        // Only the end of input means the sections are complete; an archive error of any other
        // cause is rethrown to the caller.
        if (e.GetCause() != CArchiveException::endOfFile)
            throw;
        return false;
    }
}

} // namespace

// Reads the top-level sections of one input into a document.
class SaveGameLoader {
public:
    // Sections go straight into the document as they load, so after a failure the sections read
    // before it stay in the document.
    SaveGameLoader(CSaveGame& doc, ByteSource& source) : m_doc(doc), m_archive(source) {}

    bool Run() {
        Tag tag;
        for (;;) {
            // Taken before the tag, so both the failure and the section record point at the tag's
            // first byte.
            const std::uint64_t offset = m_archive.GetPosition();
            try {
                // A false here ends the file with success. An empty input gets this far and is
                // then rejected by DeriveGrid for having no qualifying results.
                if (!ReadTopLevelTag(m_archive, tag))
                    return true;
            } catch (const CFileException& e) {
                // A read error inside a tag names no section, only the tag's offset.
                m_doc.Fail(LoadFailure::readError, e.what(), offset);
                return false;
            }
            // LoadSection has already recorded the failure, so the loop just stops.
            if (!LoadSection(tag, offset))
                return false;
        }
    }

private:
    bool LoadSection(const Tag& tag, std::uint64_t offset) {
        // The name is set before Serialize runs so that FailInside can report which section
        // failed.
        SectionRecord record;
        record.offset = offset;
        try {
            if (SameTag(tag, kTagSVGM)) {
                record.name = "SVGM";
                // A repeated SVGM replaces the earlier one, so only the last copy is kept and
                // stored. The same holds for WKNF and DRLS.
                m_doc.m_svgm = Load<CSVGMSection>(record);
            } else if (SameTag(tag, kTagWKNF)) {
                record.name = "WKNF";
                m_doc.m_wknf = Load<CWKNFSection>(record);
            } else if (SameTag(tag, kTagDRLS)) {
                record.name = "DRLS";
                m_doc.m_drls = Load<CDRLSSection>(record);
                record.count = m_doc.m_drls->GetEntryCount();
            } else if (SameTag(tag, kTagRES)) {
                record.name = "RES";
                const CRESSection& session = LoadInto(m_doc.m_resList, record);
                record.count = session.GetRowCount();
                record.sessionKind = session.GetSessionKind();
            } else if (SameTag(tag, kTagLPTB)) {
                record.name = "LPTB";
                LoadInto(m_doc.m_lptbList, record);
            } else {
                // The loop stops at an unknown tag. The sections before it stay loaded.
                m_doc.m_messages.ShowMessage(kUnsupportedFileType);
                m_doc.Fail(LoadFailure::unsupportedTag, "unsupported tag \"" + DescribeTag(tag) + "\"",
                           offset);
                return false;
            }
        } catch (const CArchiveException& e) {
            // The input ending inside a section counts as endOfFile. Any other archive cause is
            // badFormat, at the offset the archive reports.
            const bool eof = e.GetCause() == CArchiveException::endOfFile;
            FailInside(record, eof ? LoadFailure::endOfFile : LoadFailure::badFormat, e.what(),
                       e.GetOffset());
            return false;
        } catch (const CFileException& e) {
            FailInside(record, LoadFailure::readError, e.what(), m_archive.GetPosition());
            return false;
        } catch (const std::bad_alloc&) {
            // A huge length can make an allocation fail. That is reported as a read error of the
            // section instead of ending the program.
            FailInside(record, LoadFailure::readError, "not enough memory", m_archive.GetPosition());
            return false;
        }
        // The four tag bytes are counted too, because the offset was taken before the tag.
        record.consumed = m_archive.GetPosition() - offset;
        if (m_doc.m_observer)
            m_doc.m_observer->OnSection(record);
        return true;
    }

    template <class Section> std::unique_ptr<Section> Load(SectionRecord& record) {
        // If Serialize throws, the unique_ptr frees the half-read section. The document keeps the
        // copy it had before, or none.
        auto section = std::make_unique<Section>();
        section->Serialize(m_archive);
        record.length = section->GetLength();
        return section;
    }

    // Reads a section in place at the end of its list; a section that fails to load is removed.
    template <class Section> const Section& LoadInto(std::pmr::deque<Section>& list, SectionRecord& record) {
        // A deque never moves its elements when one is added at the end. Sections are built in
        // place, and pointers into earlier sessions' rows stay valid.
        Section& section = list.emplace_back();
        try {
            section.Serialize(m_archive);
        } catch (...) {
            // Only the half-read section is removed; the sections before it stay.
            list.pop_back();
            throw;
        }
        record.length = section.GetLength();
        return section;
    }

    void FailInside(const SectionRecord& record, LoadFailure::Kind kind, const std::string& reason,
                    std::uint64_t offset) {
        // Fail resets the whole failure, so the section fields must be filled after it.
        m_doc.Fail(kind, reason, offset);
        m_doc.m_failure.section = record.name;
        m_doc.m_failure.sectionOffset = record.offset;
    }

    CSaveGame& m_doc;
    CArchive m_archive;
};

CSaveGame::CSaveGame(IMessageSink& messages) : m_messages(messages) {}

CSaveGame::~CSaveGame() = default;

void CSaveGame::Fail(LoadFailure::Kind kind, std::string reason, std::uint64_t offset) {
    // Any earlier failure is replaced whole, with an empty section name and section offset 0.
    m_failure = LoadFailure{kind, offset, {}, 0, std::move(reason)};
}

bool CSaveGame::Load(const std::filesystem::path& path) {
    std::uint64_t size = 0;
    FileHandle file;
    try {
        file = OpenForLoading(path, size);
    } catch (const CFileException& e) {
        Fail(LoadFailure::cannotOpen, e.what());
        return false;
    }
    // The path is stored only after the open succeeds, so a failed open leaves GetPath unchanged.
    m_path = path;
    FileSource source(file.Get(), size);
    // The file stays open for the whole load because its handle lives in this scope.
    return Load(source);
}

bool CSaveGame::Load(ByteSource& source) {
    if (!SaveGameLoader(*this, source).Run())
        return false;
    // The grid is derived only when every section loaded.
    return DeriveGrid();
}

bool CSaveGame::DeriveGrid() {
    m_qualifyingListCount = 0;
    for (CRESSection& session : m_resList) {
        if (!session.IsQualifying())
            continue;
        // At a fifth qualifying session the loop stops with a failure. The four lists already
        // built are cleared below.
        if (m_qualifyingListCount == kMaxQualifyingLists) {
            m_messages.ShowMessage(kTooManyQualifying);
            Fail(LoadFailure::tooManyQualifying, "more than four qualifying sessions");
            break;
        }
        // These are pointers into the session's rows. They stay valid as long as m_resList is not
        // changed.
        m_qualifyingLists[m_qualifyingListCount++] = BuildQualifyingList(session);
    }
    // This check runs only when nothing has failed yet, so a load shows at most one message.
    if (m_failure.kind == LoadFailure::none) {
        const auto used = std::span(m_qualifyingLists).first(m_qualifyingListCount);
        // A qualifying session whose first row has a negative time gives an empty list and rejects
        // the load.
        if (used.empty() || std::any_of(used.begin(), used.end(), [](const auto& l) { return l.empty(); })) {
            m_messages.ShowMessage(kNoQualifyingResults);
            Fail(LoadFailure::noQualifying, "no usable qualifying results");
        } else if (m_qualifyingLists[0].size() > static_cast<std::size_t>(kGridCapacity)) {
            m_messages.ShowMessage(kTooManyDrivers);
            Fail(LoadFailure::tooManyDrivers, "more than 43 rows in the first qualifying session");
        }
    }
    if (m_failure.kind != LoadFailure::none) {
        // A rejected document has no grid: nothing may edit or save it.
        m_qualifyingLists = {};
        m_qualifyingListCount = 0;
        return false;
    }

    // Without DRLS the table stays null, so every GetDriver returns null. When two entries share
    // an id, the later one wins.
    if (m_drls) {
        for (std::size_t i = 0; i < m_drls->GetEntryCount(); ++i) {
            const CDRNTSection& entry = m_drls->GetEntry(i);
            const int id = entry.GetDriverId();
            // An id beyond the table still travels with its entry; it just has no slot.
            if (id >= 0 && id < kDriverTableSize)
                m_driverTable[static_cast<std::size_t>(id)] = &entry;
        }
    }
    // The first qualifying session gives the grid. With times 90.1 then 89.5, position 0 takes the
    // id from the 89.5 row.
    const auto& grid = m_qualifyingLists[0];
    for (std::size_t k = 0; k < grid.size(); ++k)
        m_gridOrder[k] = grid[k]->GetDriverId();
    // This is the only place m_loaded is set, so Save refuses any document whose load failed.
    m_loaded = true;
    return true;
}

int CSaveGame::GetGridSize() const {
    // Before a successful load, list 0 is empty and the size is 0.
    return static_cast<int>(m_qualifyingLists[0].size());
}

const CDRNTSection* CSaveGame::GetDriver(int driverId) const {
    if (driverId < 0 || driverId >= kDriverTableSize)
        return nullptr;
    return m_driverTable[static_cast<std::size_t>(driverId)];
}

void CSaveGame::WriteGridBack() {
    const std::size_t gridSize = static_cast<std::size_t>(GetGridSize());
    // Row k of every qualifying list gets m_gridOrder[k]. With a grid of 18, rows 18 and 19 of a
    // 20-row list keep their bytes.
    for (int j = 0; j < m_qualifyingListCount; ++j) {
        // Rows past the grid size have no grid slot to take an id from: they stay as read.
        const auto& list = m_qualifyingLists[static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k < std::min(list.size(), gridSize); ++k)
            list[k]->SetDriverId(m_gridOrder[k]);
    }
}

void CSaveGame::Store(ByteSink& sink) {
    // This runs first so that bytes 8 and 9 of the rows hold the edited grid before any row is
    // written.
    WriteGridBack();
    CArchive ar(sink);
    if (m_svgm)
        m_svgm->Serialize(ar);
    if (m_wknf)
        m_wknf->Serialize(ar);
    if (m_drls)
        m_drls->Serialize(ar);
    for (CRESSection& session : m_resList)
        session.Serialize(ar);
    for (CLPTBSection& table : m_lptbList)
        table.Serialize(ar);
    // The archive passes its bytes to the sink in chunks. Closing here hands over the rest inside
    // produce, before the file is flushed.
    ar.Close();
}

bool CSaveGame::Save() {
    return SaveTo(m_path, true);
}

bool CSaveGame::Save(const std::filesystem::path& path) {
    return SaveTo(path, false);
}

bool CSaveGame::SaveTo(const std::filesystem::path& target, bool mustExist) {
    // Cleared first, so a successful save leaves it empty.
    m_saveError.clear();
    if (!m_loaded) {
        m_saveError = "no save game is loaded";
        return false;
    }
    try {
        ReplaceFileSafely(
            target, mustExist ? SaveTarget::mustExist : SaveTarget::mayCreate,
            [this](ByteSink& sink) { Store(sink); }, m_outputSeam);
        return true;
    } catch (const std::exception& e) {
        m_saveError = e.what();
        return false;
    }
}
