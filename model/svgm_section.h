// SVGM, tag "MGVS": an opaque payload of exactly `length` bytes. Only the file's last one is kept.
#pragma once

#include "opaque_section.h"

class CSVGMSection : public COpaqueSection {
public:
    CSVGMSection() : COpaqueSection(kTagSVGM, "SVGM", false) {}
};
