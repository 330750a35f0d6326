// A list view for tests that behaves like a single-selection list box showing a few lines.
#pragma once

#include "driver_list_view.h"

#include <algorithm>
#include <string>
#include <vector>

// Scrolls like a list box: the top index never goes past the point where the last line is at
// the bottom, and selecting a line scrolls it into view.
class FakeListView : public IDriverListView {
public:
    explicit FakeListView(int visible = 5) : m_visible(visible) {}

    void ResetContent() override {
        m_lines.clear();
        m_sel = -1;
        m_top = 0;
        ++m_resets;
    }
    void AppendLine(const std::string& text) override { m_lines.push_back(text); }
    int GetCurSel() const override { return m_sel; }
    void SetCurSel(int index) override {
        if (index < 0 || index >= Count()) {
            m_sel = -1;
            return;
        }
        m_sel = index;
        if (index < m_top)
            SetTopIndex(index);
        else if (index >= m_top + m_visible)
            SetTopIndex(index - m_visible + 1);
    }
    int GetTopIndex() const override { return m_top; }
    void SetTopIndex(int index) override { m_top = std::clamp(index, 0, std::max(0, Count() - m_visible)); }

    const std::vector<std::string>& Lines() const { return m_lines; }
    int Count() const { return static_cast<int>(m_lines.size()); }
    // How often the list was emptied: tells a rebuilt list from an untouched one.
    int Resets() const { return m_resets; }

private:
    int m_visible;
    std::vector<std::string> m_lines;
    int m_sel = -1;
    int m_top = 0;
    int m_resets = 0;
};
