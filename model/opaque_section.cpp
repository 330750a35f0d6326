// Load and store of the pass-through sections.
#include "opaque_section.h"

#include "section_io.h"

// WKNF rounds its payload up. A length of 5 reads 8 payload bytes but keeps 5 as the header
// length.
std::int64_t COpaqueSection::PayloadSize() const {
    return m_roundPayload ? RoundUpToFour(m_length) : m_length;
}

void COpaqueSection::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_length = LoadHeaderAfterTag(ar);
        m_payload = LoadPayload(ar, PayloadSize(), m_name);
    } else {
        StoreHeader(ar, m_tag, m_length);
        // The buffer holds the rounded size, so storing writes back every byte that was read.
        ar.Write(m_payload.data(), m_payload.size());
    }
}
