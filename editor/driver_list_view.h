// What the editing commands need of the driver list: a single-selection list box.
#pragma once

#include <string>

// Lines stay in insertion order; at most one is selected. Implemented by the dialog's list
// box, and by a fake in tests.
class IDriverListView {
public:
    virtual ~IDriverListView() = default;

    // Removes every line; afterwards nothing is selected and the top index is 0.
    virtual void ResetContent() = 0;
    // Appends a line at the end, without sorting.
    virtual void AppendLine(const std::string& text) = 0;
    // Index of the selected line, -1 when none.
    virtual int GetCurSel() const = 0;
    // Selects a line (-1: none), scrolling it into view if needed.
    virtual void SetCurSel(int index) = 0;
    // Index of the first visible line.
    virtual int GetTopIndex() const = 0;
    // Scrolls until the line is the first visible one, or the list cannot scroll further.
    virtual void SetTopIndex(int index) = 0;
};
