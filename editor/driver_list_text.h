// The lines of the driver list: one per grid position, then the closing line.
#pragma once

#include <string>
#include <vector>

class CSaveGame;

inline constexpr const char* kEndOfListLine = "--- end of list ---";

// "%2d - %s %s (%d)" for the driver at grid position `index` (shown counted from 1), or
// "%2d - <unknown driver id %d>" when no driver entry carries the id.
std::string FormatDriverLine(const CSaveGame& doc, int index);
// Every driver line of a loaded document in grid order, then kEndOfListLine.
std::vector<std::string> DriverListLines(const CSaveGame& doc);
