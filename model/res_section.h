// RES, tag " SER": the results of one session: rows, session kind, 26-byte trailer.
//
// Header, then row count = length / 10 - 3 rows (none when that is not positive) of 10 bytes,
// the session kind (int32; 1 and 8 mark qualifying) and a 26-byte trailer kept as read. It reads
// 10 x rows + 30 payload bytes whatever the length says, and writes the length back unchanged.
#pragma once

#include "object.h"
#include "res_entry.h"

#include <array>
#include <cstdint>
#include <vector>

class CRESSection final : public CObject {
public:
    static constexpr int kTrailerSize = 26;

    void Serialize(CArchive& ar) override;

    std::int32_t GetLength() const { return m_length; }
    std::int32_t GetRowCountField() const { return m_rowCount; }
    std::int32_t GetSessionKind() const { return m_sessionKind; }
    bool IsQualifying() const { return m_sessionKind == 1 || m_sessionKind == 8; }

    std::size_t GetRowCount() const { return m_rows.size(); }
    const CRESEntry& GetRow(std::size_t i) const { return m_rows[i]; }
    CRESEntry& GetRow(std::size_t i) { return m_rows[i]; }

private:
    std::int32_t m_length = -1;
    std::int32_t m_rowCount = 0; // may be negative: then no rows
    std::vector<CRESEntry> m_rows;
    std::int32_t m_sessionKind = 0;
    std::array<std::uint8_t, kTrailerSize> m_trailer{};
};
