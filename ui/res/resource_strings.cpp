// The string table: one entry, IDS_ABOUTBOX.
#include "resource_strings.h"

#include "resource.h"

const char* LoadResourceString(int id) {
    return id == IDS_ABOUTBOX ? kAboutMenuItem : "";
}
