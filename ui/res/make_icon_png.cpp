// Build tool: draws the application icon as PNG files for the desktop's icon theme.
// Usage: make_icon_png OUTPUT_FOLDER   (writes 16.png, 32.png and 48.png)
#include "png_writer.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_icon_png OUTPUT_FOLDER\n";
        return 2;
    }
    for (const int size : kAppIconSizes) {
        const std::string path = std::string(argv[1]) + "/" + std::to_string(size) + ".png";
        const auto bytes = EncodePng(DrawIcon(size, true));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
