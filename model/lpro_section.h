// LPRO, tag "ORPL": an opaque payload of exactly `length` bytes; stands only inside an LPTB.
#pragma once

#include "opaque_section.h"

class CLPROSection : public COpaqueSection {
public:
    CLPROSection() : COpaqueSection(kTagLPRO, "LPRO", false) {}
};
