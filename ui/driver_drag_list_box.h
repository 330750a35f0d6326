// The driver list: a drag list box that reports drops to the dialog instead of moving lines.
#pragma once

#include "drag_list_box.h"
#include "driver_list_view.h"

// At a drop it works out the line under the cursor and emits driverListDrop(source, target)
// (target -1 over no line) on a direct connection, so the dialog has moved the driver and
// rebuilt the list before the drag handling goes on. It never moves lines itself. It also serves
// as the editor's list view.
class CDriverDragListBox : public CDragListBox, public IDriverListView {
    Q_OBJECT

public:
    explicit CDriverDragListBox(QWidget* parent = nullptr);
    ~CDriverDragListBox() override;

    void ResetContent() override;
    void AppendLine(const std::string& text) override;
    int GetCurSel() const override;
    void SetCurSel(int index) override;
    int GetTopIndex() const override;
    void SetTopIndex(int index) override;

signals:
    // The private drop message: the dragged line and the line under the cursor, or -1.
    void driverListDrop(int source, int target);

protected:
    void Dropped(int source, QPoint globalPos) override;
};
