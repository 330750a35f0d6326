// A section whose payload travels through untouched: the shared behaviour of SVGM, WKNF and LPRO.
#pragma once

#include "byte_buffer.h"
#include "object.h"
#include "tags.h"

#include <cstdint>

// Header, then a payload of `length` bytes (SVGM, LPRO) or of length rounded up to a multiple
// of 4 (WKNF). The length is written back unrounded, exactly as read.
class COpaqueSection : public CObject {
public:
    void Serialize(CArchive& ar) override;

    const Tag& GetTag() const { return m_tag; }
    std::int32_t GetLength() const { return m_length; }
    const ByteBuffer& GetPayload() const { return m_payload; }

protected:
    COpaqueSection(const Tag& tag, const char* name, bool roundPayload)
        : m_tag(tag), m_name(name), m_roundPayload(roundPayload) {}

private:
    std::int64_t PayloadSize() const;

    Tag m_tag;
    const char* m_name;
    bool m_roundPayload;
    std::int32_t m_length = -1;
    ByteBuffer m_payload;
};
