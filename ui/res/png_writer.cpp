// A minimal PNG encoder: icons are tiny, so stored (uncompressed) deflate blocks are enough.
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Table-driven CRC-32 with the reflected polynomial that PNG uses; the table is built once, on the
// first call. The inversions at both ends let a previous result be passed as `crc` to continue the
// checksum over more bytes.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the chunk type and its data but not the length, so the range starts after the
    // length has been written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    // A do-while, so that empty input still gets one final block of length 0. A block holds at
    // most 65535 bytes because LEN is 16 bits, and NLEN, its ones' complement, follows it. A
    // 48-pixel picture has 48 * 193 = 9264 raw bytes, which makes one final block.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n));
        out.push_back(static_cast<std::uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // The Adler-32 of the uncompressed bytes, stored big-endian, ends the zlib stream.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const IconPicture& picture) {
    const auto size = static_cast<std::uint32_t>(picture.size);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.size; ++y) {
        // Each scanline starts with its filter-type byte; with filter none, the RGBA bytes follow
        // unchanged.
        raw.push_back(0); // filter: none
        for (int x = 0; x < picture.size; ++x) {
            const Rgba p = picture.At(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    std::vector<std::uint8_t> header;
    PutBigEndian(header, size);
    PutBigEndian(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits per channel, RGBA, no interlace

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    // IEND has no data, so its CRC covers only the four type bytes.
    PutChunk(png, "IEND", {});
    return png;
}
