// The application icon's artwork, drawn in code at any size: a starting grid under a chequered flag.
#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A square picture, rows top to bottom.
struct IconPicture {
    int size = 0;
    std::vector<Rgba> pixels; // size * size
    Rgba At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(x)];
    }
};

// The sizes of IDR_MAINFRAME, in the order of its icon file.
inline constexpr int kAppIconSizes[] = {48, 32, 16};

// Draws the icon at size x size pixels. Every pixel is either fully opaque or fully transparent,
// so the 1-bit mask of the icon format holds the shape exactly. With `shaded` the background
// gets a vertical gradient (the 24-bit images); without, only the flat colours of the standard
// 16-colour palette are used, so the 4-bit images lose nothing.
IconPicture DrawIcon(int size, bool shaded);
