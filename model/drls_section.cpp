// Load and store of the driver list.
#include "drls_section.h"

#include "archive.h"
#include "section_io.h"

void CDRLSSection::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_length = LoadHeaderAfterTag(ar);
        // 64 bits: a hostile entry length must not wrap the count around.
        std::int64_t remaining = m_length;
        while (remaining > 0) {
            ar.ReadUInt32(); // the child's tag, never compared
            auto entry = std::make_unique<CDRNTSection>();
            entry->Serialize(ar);
            remaining -= 12 + entry->GetRoundedLength();
            m_entries.push_back(std::move(entry));
        }
    } else {
        StoreHeader(ar, kTagDRLS, m_length);
        for (const auto& entry : m_entries)
            entry->Serialize(ar);
    }
}
