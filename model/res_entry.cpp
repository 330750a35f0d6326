// Load and store of a result row, field by field as the file lays it out.
#include "res_entry.h"

#include "archive.h"

std::uint32_t CRESEntry::GetTimeBits() const {
    return static_cast<std::uint32_t>(m_bytes[0]) | (static_cast<std::uint32_t>(m_bytes[1]) << 8) |
           (static_cast<std::uint32_t>(m_bytes[2]) << 16) | (static_cast<std::uint32_t>(m_bytes[3]) << 24);
}

void CRESEntry::SetDriverId(int id) {
    const auto low = static_cast<std::uint8_t>(id);
    m_bytes[9] = low;
    m_bytes[8] = static_cast<std::uint8_t>(low + 1);
}

void CRESEntry::Serialize(CArchive& ar) {
    // time, two 16-bit values, byte 8, byte 9: the bytes are kept in file order either way
    if (ar.IsLoading())
        ar.ReadExactly(m_bytes.data(), m_bytes.size());
    else
        ar.Write(m_bytes.data(), m_bytes.size());
}
