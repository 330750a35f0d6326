// What every section shares: the 12-byte header, the rounding rule and checked payload reads.
//
// Header: 4 tag bytes (written one at a time), a reserved int32 (written as 0, ignored on
// load), a signed int32 length whose meaning depends on the section kind.
#pragma once

#include "archive.h"
#include "byte_buffer.h"
#include "tags.h"

#include <cstdint>

// Rounds a length up to a multiple of 4 the way the game does, negative lengths included:
// L stays when L % 4 == 0 (remainder signed), else (L + 4) / 4 * 4 truncating toward zero.
// So 5 -> 8, -1 -> 0, -5 -> 0, -9 -> -4. Wider than int32 so the largest lengths cannot overflow.
constexpr std::int64_t RoundUpToFour(std::int32_t length) {
    const std::int64_t l = length;
    return l % 4 == 0 ? l : (l + 4) / 4 * 4;
}

// Loading, after the tag: reads the reserved word (dropped) and returns the length.
std::int32_t LoadHeaderAfterTag(CArchive& ar);

// Storing: writes the tag, a reserved word of 0 and the length.
void StoreHeader(CArchive& ar, const Tag& tag, std::int32_t length);

// Reads a payload of `size` bytes into a buffer allocated once at that size. A negative size,
// or one larger than what is left of the input, is a format error: nothing is allocated for it.
ByteBuffer LoadPayload(CArchive& ar, std::int64_t size, const char* sectionName);
