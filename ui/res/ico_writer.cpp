// The .ico encoder: little-endian directory and DIB images, palettes chosen by nearest colour.
#include "ico_writer.h"

#include <stdexcept>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as .ico files are little-endian.
void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows of a DIB are padded to a multiple of 4 bytes.
int RowBytes(int width, int bitsPerPixel) {
    // Pads each row to whole 32-bit words: a width of 20 at 1 bit per pixel gives (20 + 31) / 32 *
    // 4 = 4 bytes, and at 24 bits gives 511 / 32 * 4 = 60 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Uses squared RGB distance and ignores alpha. The strict less-than keeps the lower index on a
// tie, and an empty palette returns 0.
int Nearest(const std::vector<Rgba>& palette, Rgba colour) {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = palette[i].r - colour.r, dg = palette[i].g - colour.g, db = palette[i].b - colour.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void PutHeader(Bytes& out, int size, int bitsPerPixel, std::size_t paletteSize) {
    // 40 is the size of this header in bytes; 1 is the plane count; the image-size field may be 0
    // for uncompressed data.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2)); // colour bits and mask together
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bitsPerPixel));
    Put32(out, 0); // BI_RGB
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(paletteSize));
    Put32(out, 0);
}

void PutColourRow(Bytes& out, const IconPicture& picture, int y, int bitsPerPixel,
                  const std::vector<Rgba>& palette) {
    Bytes row(static_cast<std::size_t>(RowBytes(picture.size, bitsPerPixel)), 0);
    for (int x = 0; x < picture.size; ++x) {
        const Rgba c = picture.At(x, y);
        const auto ux = static_cast<std::size_t>(x);
        // 24-bit pixels are stored blue first. In the 4-bit branch two pixels share a byte, with
        // the even x in the high nibble.
        if (bitsPerPixel == 24) {
            row[ux * 3] = c.b;
            row[ux * 3 + 1] = c.g;
            row[ux * 3 + 2] = c.r;
        } else if (bitsPerPixel == 8) {
            row[ux] = static_cast<std::uint8_t>(Nearest(palette, c));
        } else {
            const auto index = static_cast<std::uint8_t>(Nearest(palette, c));
            row[ux / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
    }
    out.insert(out.end(), row.begin(), row.end());
}

void PutMaskRow(Bytes& out, const IconPicture& picture, int y) {
    Bytes row(static_cast<std::size_t>(RowBytes(picture.size, 1)), 0);
    for (int x = 0; x < picture.size; ++x) {
        // A set mask bit marks a fully transparent pixel, with the leftmost pixel in the byte's
        // high bit; any nonzero alpha counts as opaque.
        if (picture.At(x, y).a == 0)
            row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
}

Bytes EncodeImage(const IcoImage& image) {
    const auto palette = PaletteFor(image.bitsPerPixel);
    Bytes out;
    PutHeader(out, image.picture.size, image.bitsPerPixel, palette.size());
    for (const Rgba& c : palette) {
        // Each palette entry is stored blue, green, red, then a zero byte.
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    // DIB rows go bottom-up, so the last picture row is written first, for both the colours and
    // the mask.
    for (int y = image.picture.size - 1; y >= 0; --y)
        PutColourRow(out, image.picture, y, image.bitsPerPixel, palette);
    for (int y = image.picture.size - 1; y >= 0; --y)
        PutMaskRow(out, image.picture, y);
    return out;
}

} // namespace

// For 8 bits, six levels per channel, r * 51 giving 0, 51 up to 255, make 216 colours. Forty greys
// i * 255 / 39, giving 0, 6 up to 255, bring the palette to 256. Any depth other than 4, 8 or 24
// throws.
std::vector<Rgba> PaletteFor(int bitsPerPixel) {
    if (bitsPerPixel == 24)
        return {};
    if (bitsPerPixel == 4) {
        return {{0, 0, 0, 255},       {128, 0, 0, 255},   {0, 128, 0, 255},   {128, 128, 0, 255},
                {0, 0, 128, 255},     {128, 0, 128, 255}, {0, 128, 128, 255}, {192, 192, 192, 255},
                {128, 128, 128, 255}, {255, 0, 0, 255},   {0, 255, 0, 255},   {255, 255, 0, 255},
                {0, 0, 255, 255},     {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 255, 255}};
    }
    if (bitsPerPixel != 8)
        throw std::invalid_argument("icon images are 4, 8 or 24 bits per pixel");
    std::vector<Rgba> palette;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                                   static_cast<std::uint8_t>(b * 51), 255});
    for (int i = 0; i < 40; ++i) {
        const auto grey = static_cast<std::uint8_t>(i * 255 / 39);
        palette.push_back({grey, grey, grey, 255});
    }
    return palette;
}

std::vector<std::uint8_t> EncodeIco(const std::vector<IcoImage>& images) {
    std::vector<Bytes> encoded;
    encoded.reserve(images.size());
    for (const IcoImage& image : images)
        encoded.push_back(EncodeImage(image));
    Bytes out;
    Put16(out, 0);
    Put16(out, 1); // icon, not cursor
    Put16(out, static_cast<unsigned>(images.size()));
    // The first image follows a 6-byte header and one 16-byte entry per image: with three images
    // it starts at offset 54.
    std::size_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].picture.size;
        const int bits = images[i].bitsPerPixel;
        // A width or height of 256 or more is stored as 0 in the directory.
        out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
        out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
        out.push_back(static_cast<std::uint8_t>(bits == 4 ? 16 : 0)); // colour count, 0 for 256 and up
        out.push_back(0);
        Put16(out, 1);
        Put16(out, static_cast<unsigned>(bits));
        Put32(out, static_cast<std::uint32_t>(encoded[i].size()));
        Put32(out, static_cast<std::uint32_t>(offset));
        offset += encoded[i].size();
    }
    for (const Bytes& image : encoded)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}
