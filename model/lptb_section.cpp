// Load and store of the LPTB wrapper.
#include "lptb_section.h"

#include "section_io.h"

void CLPTBSection::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_length = LoadHeaderAfterTag(ar);
        if (m_length <= 0)
            return;
        ar.ReadUInt32(); // nested tag: whatever it says, the child is an LPRO
        m_child = std::make_unique<CLPROSection>();
        m_child->Serialize(ar);
    } else {
        StoreHeader(ar, kTagLPTB, m_length);
        if (m_length > 0)
            m_child->Serialize(ar);
    }
}
