// The driver list's drop report and its list-view operations.
#include "driver_drag_list_box.h"

#include "ansi_text.h"

CDriverDragListBox::CDriverDragListBox(QWidget* parent) : CDragListBox(parent) {}

CDriverDragListBox::~CDriverDragListBox() = default;

void CDriverDragListBox::ResetContent() {
    // The drag ends before the lines go, so no index of a removed line stays in use.
    CancelDrag();
    clear();
    SetTopLine(0);
}

void CDriverDragListBox::AppendLine(const std::string& text) {
    // The driver text is in Windows-1252 and is decoded to Unicode before it is shown.
    addItem(FromWindows1252(text));
}

int CDriverDragListBox::GetCurSel() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // -1 when no line is selected.
    return selected.isEmpty() ? -1 : row(selected.first());
}

void CDriverDragListBox::SetCurSel(int index) {
    // An index outside the list clears both the selection and the current line.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index);
    // The layout is brought up to date first so a line appended just now can be scrolled into
    // view.
    doItemsLayout();
    scrollToItem(item(index), QAbstractItemView::EnsureVisible);
}

int CDriverDragListBox::GetTopIndex() const {
    return GetTopLine();
}

void CDriverDragListBox::SetTopIndex(int index) {
    SetTopLine(index);
}

// Unlike the base class, it moves no line and checks neither index; both go to the dialog, the
// target being -1 over no line.
void CDriverDragListBox::Dropped(int source, QPoint globalPos) {
    DrawInsert(-1);
    const int target = ItemFromPt(globalPos, true);
    emit driverListDrop(source, target);
}
