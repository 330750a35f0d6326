// LPTB, tag "BTPL": a wrapper holding one nested LPRO when its length is greater than 0.
//
// Header, then (length > 0 only) 4 tag bytes that are never compared and the LPRO's own header
// and payload. The LPTB length decides only whether the child is there; it is not checked
// against the child's size. The child is always written back with the tag "ORPL".
#pragma once

#include "lpro_section.h"
#include "object.h"

#include <cstdint>
#include <memory>

class CLPTBSection final : public CObject {
public:
    void Serialize(CArchive& ar) override;

    std::int32_t GetLength() const { return m_length; }
    const CLPROSection* GetChild() const { return m_child.get(); }

private:
    std::int32_t m_length = -1;
    std::unique_ptr<CLPROSection> m_child;
};
