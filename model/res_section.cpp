// Load and store of a session's results.
#include "res_section.h"

#include "archive.h"
#include "section_io.h"

#include <algorithm>

void CRESSection::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_length = LoadHeaderAfterTag(ar);
        m_rowCount = m_length / 10 - 3;
        if (m_rowCount > 0) {
            // Reserve no more than the input can hold: a huge length runs into the end of the
            // file instead of into memory.
            const auto fit = ar.GetRemaining() / CRESEntry::kSize;
            m_rows.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(m_rowCount, fit)));
            for (std::int32_t i = 0; i < m_rowCount; ++i) {
                CRESEntry row;
                row.Serialize(ar);
                m_rows.push_back(row);
            }
        }
        m_sessionKind = ar.ReadInt32();
        ar.ReadExactly(m_trailer.data(), m_trailer.size());
    } else {
        StoreHeader(ar, kTagRES, m_length);
        for (CRESEntry& row : m_rows)
            row.Serialize(ar);
        ar.WriteInt32(m_sessionKind);
        ar.Write(m_trailer.data(), m_trailer.size());
    }
}
