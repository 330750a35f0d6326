// Draws the icon from a few shapes laid out on a 16-unit grid, scaled to the wanted size.
#include "icon_art.h"

namespace {

constexpr Rgba kNavy{0, 0, 128, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kSilver{192, 192, 192, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// A rectangle in sixteenths of the icon's side, right and bottom exclusive.
struct Box {
    int left, top, right, bottom;
};

bool Inside(const Box& box, int x, int y, int size) {
    // Compare in pixels scaled by 16 so every size gets the same proportions.
    return x * 16 >= box.left * size && x * 16 < box.right * size && y * 16 >= box.top * size &&
           y * 16 < box.bottom * size;
}

// The rounded-off corners of the background tile: one pixel per 16 of size, at least one.
bool InCorner(int size, int x, int y) {
    const int cut = size >= 32 ? size / 16 : 1;
    const int dx = x < cut ? cut - x : (x >= size - cut ? x - (size - cut - 1) : 0);
    const int dy = y < cut ? cut - y : (y >= size - cut ? y - (size - cut - 1) : 0);
    return dx + dy > cut;
}

Rgba Background(int size, int y, bool shaded) {
    if (!shaded)
        return kNavy;
    // From a brighter blue at the top to navy at the bottom.
    const int step = 96 * (size - 1 - y) / (size - 1);
    return Rgba{0, static_cast<std::uint8_t>(step / 3), static_cast<std::uint8_t>(128 + step), 255};
}

Rgba FlagPixel(int size, int x, int y) {
    const Box flag{3, 2, 13, 7};
    if (!Inside(flag, x, y, size))
        return kClear;
    // Five columns by two rows of squares, each 2 by 2.5 units.
    const int column = (x * 16 - 3 * size) / (2 * size);
    const int row = (y * 32 - 4 * size) / (5 * size);
    return (column + row) % 2 == 0 ? kWhite : kBlack;
}

// Three grid lines under the flag; the middle one is the driver being dragged.
Rgba LinePixel(int size, int x, int y) {
    const Box lines[] = {{3, 8, 13, 9}, {2, 10, 14, 12}, {3, 13, 13, 14}};
    if (Inside(lines[1], x, y, size))
        return kRed;
    if (Inside(lines[0], x, y, size) || Inside(lines[2], x, y, size))
        return kYellow;
    return kClear;
}

Rgba Pixel(int size, int x, int y, bool shaded) {
    if (InCorner(size, x, y))
        return kClear;
    if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
        return size >= 32 ? kSilver : kBlue;
    if (const Rgba flag = FlagPixel(size, x, y); flag.a != 0)
        return flag;
    if (const Rgba line = LinePixel(size, x, y); line.a != 0)
        return line;
    return Background(size, y, shaded);
}

} // namespace

IconPicture DrawIcon(int size, bool shaded) {
    IconPicture picture;
    picture.size = size;
    picture.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            picture.pixels.push_back(Pixel(size, x, y, shaded));
    }
    return picture;
}
