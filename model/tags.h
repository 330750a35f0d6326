// The four tag bytes of every section kind, as they stand in the file (the name reversed).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

using Tag = std::array<std::uint8_t, 4>;

inline constexpr Tag kTagSVGM{'M', 'G', 'V', 'S'};
inline constexpr Tag kTagWKNF{'F', 'N', 'K', 'W'};
inline constexpr Tag kTagDRLS{'S', 'L', 'R', 'D'};
inline constexpr Tag kTagDRNT{'T', 'N', 'R', 'D'};
inline constexpr Tag kTagRES{' ', 'S', 'E', 'R'};
inline constexpr Tag kTagLPTB{'B', 'T', 'P', 'L'};
inline constexpr Tag kTagLPRO{'O', 'R', 'P', 'L'};

// One 32-bit comparison: the loader compares every top-level tag with up to five of these, and
// std::array's operator== ends up in a call to memcmp.
constexpr bool SameTag(const Tag& a, const Tag& b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The tag as printable text: letters, digits and spaces as they are, other bytes as \xHH.
std::string DescribeTag(const Tag& tag);
