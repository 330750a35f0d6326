// Writes pictures into the Windows icon file format (.ico) at 4, 8 or 24 bits per pixel.
#pragma once

#include "icon_art.h"

#include <cstdint>
#include <vector>

struct IcoImage {
    IconPicture picture;
    int bitsPerPixel; // 4, 8 or 24
};

// The whole .ico file: directory, then each image as a BITMAPINFOHEADER, palette (4 and 8 bits:
// the standard 16-colour palette, or a 6x6x6 colour cube with a grey ramp), the colour bits
// bottom-up and the 1-bit transparency mask. A pixel whose alpha is 0 is masked out.
std::vector<std::uint8_t> EncodeIco(const std::vector<IcoImage>& images);

// The palette used for a bit depth (16 or 256 entries); empty for 24 bits.
std::vector<Rgba> PaletteFor(int bitsPerPixel);
