// One save game in memory: every section of the file, and the starting grid derived from it.
#pragma once

#include "byte_stream.h"
#include "drls_section.h"
#include "load_report.h"
#include "lptb_section.h"
#include "message_sink.h"
#include "res_section.h"
#include "section_arena.h"
#include "svgm_section.h"
#include "wknf_section.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

// Loads a file once, derives the qualifying lists, driver table and grid order, lets the grid
// be rearranged, and saves: the grid goes back into every qualifying list's driver bytes and
// the sections are written in the order SVGM, WKNF, DRLS, RES..., LPTB...
//
// Load-time messages go to the sink given at construction, which must outlive the document.
class CSaveGame {
public:
    static constexpr int kMaxQualifyingLists = 4;
    static constexpr int kDriverTableSize = 44; // driver ids 0 to 43
    static constexpr int kGridCapacity = 43;

    // Output wrapper for tests: lets them fail writes at chosen points of a save.
    using OutputSeam = std::function<std::unique_ptr<ByteSink>(ByteSink& file)>;

    explicit CSaveGame(IMessageSink& messages);
    CSaveGame(const CSaveGame&) = delete;
    CSaveGame& operator=(const CSaveGame&) = delete;
    virtual ~CSaveGame();

    // Reads every section and derives the grid. False when the file cannot be opened or read,
    // ends inside a section, holds an unsupported tag or a bad length, or gives no usable
    // qualifying results; GetLoadFailure says which. Called once per document.
    bool Load(const std::filesystem::path& path);
    // The same over any byte source; the document's path stays as it is.
    bool Load(ByteSource& source);

    // Writes the grid back and the sections over the loaded file, which must still exist and be
    // writable; nothing is created. With a path: to that file, created or replaced. Either way
    // the new bytes go to a temporary file beside the target that then replaces it, so a
    // failure leaves the target as it was. False on any failure.
    bool Save();
    bool Save(const std::filesystem::path& path);
    // Writes the grid back and every section to a sink. Throws on a failing sink.
    void Store(ByteSink& sink);

    int GetGridSize() const;
    // The grid order, positions 0 to grid size - 1; the editing commands rearrange it in place.
    std::span<std::int32_t> GetGridOrder() {
        return {m_gridOrder.data(), static_cast<std::size_t>(GetGridSize())};
    }
    std::span<const std::int32_t> GetGridOrder() const {
        return {m_gridOrder.data(), static_cast<std::size_t>(GetGridSize())};
    }
    // The driver entry of a driver id, or null when none carries it or it lies outside 0 to 43.
    const CDRNTSection* GetDriver(int driverId) const;

    const std::filesystem::path& GetPath() const { return m_path; }
    bool IsLoaded() const { return m_loaded; }
    const LoadFailure& GetLoadFailure() const { return m_failure; }
    // Why the last save returned false, for anyone who wants to say more than that it failed.
    const std::string& GetSaveError() const { return m_saveError; }
    void SetLoadObserver(ILoadObserver* observer) { m_observer = observer; }
    void SetOutputSeam(OutputSeam seam) { m_outputSeam = std::move(seam); }

    // Sections, for inspection.
    const CSVGMSection* GetSVGM() const { return m_svgm.get(); }
    const CWKNFSection* GetWKNF() const { return m_wknf.get(); }
    const CDRLSSection* GetDRLS() const { return m_drls.get(); }
    const std::pmr::deque<CRESSection>& GetRESList() const { return m_resList; }
    const std::pmr::deque<CLPTBSection>& GetLPTBList() const { return m_lptbList; }
    int GetQualifyingListCount() const { return m_qualifyingListCount; }
    const std::vector<CRESEntry*>& GetQualifyingList(int i) const { return m_qualifyingLists[i]; }

private:
    friend class SaveGameLoader;

    // Builds the qualifying lists, the driver table and the grid order; shows the message of
    // the first check that fails and returns false.
    bool DeriveGrid();
    void Fail(LoadFailure::Kind kind, std::string reason, std::uint64_t offset = 0);
    bool SaveTo(const std::filesystem::path& target, bool mustExist);
    void WriteGridBack();

    IMessageSink& m_messages;
    std::filesystem::path m_path;
    std::unique_ptr<CSVGMSection> m_svgm;
    std::unique_ptr<CWKNFSection> m_wknf;
    std::unique_ptr<CDRLSSection> m_drls;
    // Held in place, in memory of the document's own: a file may hold a million small
    // sections, and one allocation each would cost more than reading them.
    SectionArena m_sectionArena;
    std::pmr::deque<CRESSection> m_resList{m_sectionArena.Get()};
    std::pmr::deque<CLPTBSection> m_lptbList{m_sectionArena.Get()};
    std::array<std::vector<CRESEntry*>, kMaxQualifyingLists> m_qualifyingLists;
    std::array<const CDRNTSection*, kDriverTableSize> m_driverTable{};
    std::array<std::int32_t, kGridCapacity> m_gridOrder{};
    int m_qualifyingListCount = 0;
    bool m_loaded = false;
    LoadFailure m_failure;
    std::string m_saveError;
    ILoadObserver* m_observer = nullptr;
    OutputSeam m_outputSeam;
};
