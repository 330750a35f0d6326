// Text from the save file is in the Windows Western code page; Qt wants Unicode.
#pragma once

#include <QString>

#include <string_view>

// Decodes Windows-1252 bytes; the five byte values that code page leaves undefined map to the
// C1 control characters of the same value, as the window system does.
QString FromWindows1252(std::string_view bytes);
