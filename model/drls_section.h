// DRLS, tag "SLRD": the driver list, a run of DRNT entries counted off its length.
//
// Header, then entries while the remaining count (starting at the length) is above 0; each
// entry deducts 12 plus its rounded length. Nested tags are never compared: every child is read
// as a driver entry. A too large length goes on reading entries from whatever follows.
#pragma once

#include "drnt_section.h"
#include "object.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDRLSSection : public CObject {
public:
    void Serialize(CArchive& ar) override;

    std::int32_t GetLength() const { return m_length; }
    std::size_t GetEntryCount() const { return m_entries.size(); }
    const CDRNTSection& GetEntry(std::size_t i) const { return *m_entries[i]; }

private:
    std::int32_t m_length = -1;
    std::vector<std::unique_ptr<CDRNTSection>> m_entries;
};
