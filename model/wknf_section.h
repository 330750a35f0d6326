// WKNF, tag "FNKW": an opaque payload of `length` rounded up to a multiple of 4 bytes (length 5
// consumes and writes 8). The fill bytes belong to the payload. Only the file's last one is kept.
#pragma once

#include "opaque_section.h"

class CWKNFSection : public COpaqueSection {
public:
    CWKNFSection() : COpaqueSection(kTagWKNF, "WKNF", true) {}
};
