// The terminal's host and list view.
#include "console_host.h"

#include <algorithm>
#include <iostream>

void ConsoleHost::ShowMessage(std::string_view text) {
    std::cerr << text << '\n';
}

bool ConsoleHost::FileExists(const std::filesystem::path& path) {
    // The error_code overload reports an unreadable path as absent instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void LineList::ResetContent() {
    m_lines.clear();
    m_sel = -1;
    m_top = 0;
}

void LineList::SetCurSel(int index) {
    // An index outside the lines clears the selection: with 3 lines, SetCurSel(5) leaves -1.
    m_sel = index >= 0 && index < Count() ? index : -1;
}

void LineList::SetTopIndex(int index) {
    // On an empty list max(0, -1) is 0, so the top index becomes 0.
    m_top = std::clamp(index, 0, std::max(0, Count() - 1));
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        std::cout << line << '\n';
    std::cout.flush();
}
