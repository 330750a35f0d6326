// Header, tag and payload helpers shared by the section classes.
#include "section_io.h"

#include <cstdio>
#include <string>

// Letters, digits and spaces are copied as they are; any other byte becomes a backslash, an x and
// two uppercase hex digits, so the tag bytes J, U, 0x01, K read JU\x01K. The 8-byte buffer holds
// the 4 characters of one escape plus the terminating NUL.
std::string DescribeTag(const Tag& tag) {
    std::string text;
    for (std::uint8_t b : tag) {
        const bool plain =
            (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == ' ';
        if (plain) {
            text += static_cast<char>(b);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            text += hex;
        }
    }
    return text;
}

// The caller has already read the 4 tag bytes, so the reserved word comes first and then the
// signed length.
std::int32_t LoadHeaderAfterTag(CArchive& ar) {
    ar.ReadUInt32(); // reserved word: any value is accepted and written back as 0
    return ar.ReadInt32();
}

// Always writes 12 bytes: the 4 tag bytes, a zero reserved word and the length.
void StoreHeader(CArchive& ar, const Tag& tag, std::int32_t length) {
    for (std::uint8_t b : tag)
        ar.WriteUInt8(b);
    ar.WriteUInt32(0);
    ar.WriteInt32(length);
}

ByteBuffer LoadPayload(CArchive& ar, std::int64_t size, const char* sectionName) {
    // The size is checked against what is left of the input before the buffer is built, so a
    // corrupt length cannot ask for a huge allocation.
    if (size < 0 || static_cast<std::uint64_t>(size) > ar.GetRemaining()) {
        throw CArchiveException(
            CArchiveException::badFormat, ar.GetPosition(),
            std::string("the ") + sectionName + " payload size " + std::to_string(size) +
                (size < 0 ? " is negative"
                          : " exceeds the " + std::to_string(ar.GetRemaining()) + " bytes left in the file"));
    }
    ByteBuffer payload(static_cast<std::size_t>(size));
    ar.ReadExactly(payload.data(), payload.size());
    return payload;
}
