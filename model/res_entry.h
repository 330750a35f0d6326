// One 10-byte result row of a session: time, two carried 16-bit values, driver id + 1, driver id.
//
// Bytes: 0 time (IEEE single, kept as its exact bit pattern), 4 uint16, 6 uint16, 8 driver id
// plus one (written by the grid write-back, never read), 9 driver id (signed 8-bit).
// A row is no section: no tag, no header. It is kept as its 10 raw bytes, so a session's rows
// never take more memory than the file spends on them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

class CArchive;

class CRESEntry {
public:
    static constexpr int kSize = 10;

    void Serialize(CArchive& ar);

    float GetTime() const { return std::bit_cast<float>(GetTimeBits()); }
    std::uint32_t GetTimeBits() const;
    int GetDriverId() const { return static_cast<std::int8_t>(m_bytes[9]); }
    // Stores the low 8 bits of id in byte 9 and those bits plus one, modulo 256, in byte 8.
    void SetDriverId(int id);

    const std::array<std::uint8_t, kSize>& GetBytes() const { return m_bytes; }

private:
    std::array<std::uint8_t, kSize> m_bytes{};
};

static_assert(sizeof(CRESEntry) == CRESEntry::kSize);
