// Load and store of a driver entry.
#include "drnt_section.h"

#include "archive.h"
#include "section_io.h"

#include <algorithm>

// Stops at the first zero byte, or after all 16 bytes when there is none. The result is a view
// into the member array, so it lives only as long as this entry.
std::string_view CDRNTSection::NameOf(const std::array<char, kNameSize>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

void CDRNTSection::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_length = LoadHeaderAfterTag(ar);
        // Whatever the length says, exactly 176 payload bytes are read below: 16 + 16 + 80 + 32 +
        // 28 + 4.
        m_roundedLength = RoundUpToFour(m_length);
        ar.ReadExactly(m_firstName.data(), kNameSize);
        ar.ReadExactly(m_lastName.data(), kNameSize);
        for (int i = 0; i < 20; ++i)
            ar.ReadUInt32(); // twenty words the game rebuilds itself; written back as zeros
        ar.ReadExactly(m_block.data(), m_block.size());
        for (std::int32_t& word : m_words)
            word = ar.ReadInt32();
        ar.ReadExactly(m_tail.data(), m_tail.size());
    } else {
        // The stored length is the loaded one, unchanged, even though the payload written is
        // always 176 bytes.
        StoreHeader(ar, kTagDRNT, m_length);
        ar.Write(m_firstName.data(), kNameSize);
        ar.Write(m_lastName.data(), kNameSize);
        for (int i = 0; i < 20; ++i)
            ar.WriteUInt32(0);
        ar.Write(m_block.data(), m_block.size());
        for (std::int32_t word : m_words)
            ar.WriteInt32(word);
        ar.Write(m_tail.data(), m_tail.size());
    }
}
