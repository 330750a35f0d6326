// Writes a picture as a PNG file (RGBA, uncompressed deflate blocks) for the desktop icon theme.
#pragma once

#include "icon_art.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> EncodePng(const IconPicture& picture);
