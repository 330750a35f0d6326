// DRNT, tag "TNRD": one driver entry inside the driver list; always 176 payload bytes.
//
// Payload: 0 first name[16], 16 last name[16], 32 twenty words (dropped on load, written as 80
// zero bytes), 112 block[32], 144 three words, 156 number (int32), 160 two words, 168 driver id
// (int32), 172 tail[4]. The length field is written back as read, whatever it says.
#pragma once

#include "object.h"

#include <array>
#include <cstdint>
#include <string_view>

class CDRNTSection : public CObject {
public:
    static constexpr int kPayloadSize = 176;
    static constexpr int kNameSize = 16;

    void Serialize(CArchive& ar) override;

    std::int32_t GetLength() const { return m_length; }
    // What the driver list deducts for this entry: 12 plus the length rounded up to 4.
    std::int64_t GetRoundedLength() const { return m_roundedLength; }
    // The name up to its first zero byte, never past the 16 bytes of its field.
    std::string_view GetFirstName() const { return NameOf(m_firstName); }
    std::string_view GetLastName() const { return NameOf(m_lastName); }
    std::int32_t GetNumber() const { return m_words[3]; }
    std::int32_t GetDriverId() const { return m_words[6]; }

private:
    static std::string_view NameOf(const std::array<char, kNameSize>& field);

    std::int32_t m_length = -1;
    std::int64_t m_roundedLength = 0;
    std::array<char, kNameSize> m_firstName{};
    std::array<char, kNameSize> m_lastName{};
    std::array<std::uint8_t, 32> m_block{};
    std::array<std::int32_t, 7> m_words{}; // payload offsets 144 to 168; [3] number, [6] driver id
    std::array<std::uint8_t, 4> m_tail{};
};
