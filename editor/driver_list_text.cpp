// The text of the driver list, built from the document's grid order and driver table.
#include "driver_list_text.h"

#include "save_game.h"

#include <cstdio>

std::string FormatDriverLine(const CSaveGame& doc, int index) {
    const std::int32_t id = doc.GetGridOrder()[static_cast<std::size_t>(index)];
    char head[64];
    const CDRNTSection* driver = doc.GetDriver(id);
    if (!driver) {
        // Keeps one line per position so that line indexes still match grid positions.
        std::snprintf(head, sizeof head, "%2d - <unknown driver id %d>", index + 1, static_cast<int>(id));
        return head;
    }
    std::snprintf(head, sizeof head, "%2d - ", index + 1);
    char tail[32];
    std::snprintf(tail, sizeof tail, " (%d)", static_cast<int>(driver->GetNumber()));
    std::string line = head;
    line.append(driver->GetFirstName());
    line += ' ';
    line.append(driver->GetLastName());
    line += tail;
    return line;
}

std::vector<std::string> DriverListLines(const CSaveGame& doc) {
    std::vector<std::string> lines;
    const int n = doc.GetGridSize();
    lines.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i)
        lines.push_back(FormatDriverLine(doc, i));
    lines.emplace_back(kEndOfListLine);
    return lines;
}
