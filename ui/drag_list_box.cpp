// The drag mechanics of the list box.
#include "drag_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// How often the list scrolls while the cursor is held above or below it.
constexpr int kScrollPeriodMs = 200;

} // namespace

CDragListBox::CDragListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by item makes the scroll bar's value a line index, which GetTopLine and SetTopLine
    // rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Qt's own drag and drop stays off; dragging is done entirely by the mouse handlers below.
    setDragEnabled(false);
    setSortingEnabled(false);
    m_scrollTimer.setInterval(kScrollPeriodMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CDragListBox::OnScrollTimer);
}

CDragListBox::~CDragListBox() = default;

int CDragListBox::ItemFromPt(QPoint globalPos, bool autoScroll) {
    const QPoint pt = viewport()->mapFromGlobal(globalPos);
    const QRect client = viewport()->rect();
    // Inside the viewport the line under the point is returned, or -1 below the last line; no
    // scrolling happens there.
    if (client.contains(pt)) {
        const QModelIndex index = indexAt(pt);
        return index.isValid() ? index.row() : -1;
    }
    // Outside, only a point within the list's horizontal extent, and only with autoScroll,
    // scrolls; the result is -1 either way.
    if (!autoScroll || pt.x() < client.left() || pt.x() > client.right())
        return -1;
    // One line per call, up when the point is above the list and down when it is below.
    SetTopLine(GetTopLine() + (pt.y() < client.top() ? -1 : 1));
    return -1;
}

int CDragListBox::GetTopLine() const {
    return count() == 0 ? 0 : verticalScrollBar()->value();
}

void CDragListBox::SetTopLine(int index) {
    // The scroll range is brought up to date first, so lines appended just now can be reached.
    doItemsLayout();
    verticalScrollBar()->setValue(index);
}

void CDragListBox::CancelDrag() {
    // Does nothing when no drag is running, so focus, hide and activation handlers can call it
    // freely.
    if (IsDragging())
        CancelDrag(m_lastGlobalPos);
}

bool CDragListBox::BeginDrag(int index, QPoint) {
    DrawInsert(index);
    return true;
}

void CDragListBox::Dragging(QPoint globalPos) {
    DrawInsert(ItemFromPt(globalPos, false));
}

void CDragListBox::Dropped(int source, QPoint globalPos) {
    DrawInsert(-1);
    const int target = ItemFromPt(globalPos, true);
    // A drop on its own line, on no line or from a line no longer in the list leaves the list
    // unchanged.
    if (source < 0 || target < 0 || source == target || source >= count())
        return;
    QListWidgetItem* line = takeItem(source);
    // Taking the source out shifts later lines up by one: source 2 dropped on target 5 is inserted
    // at 4, just before the line that was 5.
    insertItem(target > source ? target - 1 : target, line);
    setCurrentItem(line);
}

void CDragListBox::CancelDrag(QPoint) {
    EndDrag();
    DrawInsert(-1);
}

void CDragListBox::DrawInsert(int index) {
    // An unchanged index skips the repaint, as Dragging calls this at every move and timer tick.
    if (m_insertIndex == index)
        return;
    m_insertIndex = index;
    viewport()->update();
}

void CDragListBox::mousePressEvent(QMouseEvent* event) {
    // A press while a drag is running can only come from another button, since the left one is
    // still held.
    if (IsDragging()) {
        // Any other button during a drag cancels it.
        CancelDrag(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press with another button, or on no line, gets the list's usual handling and starts no
    // drag.
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QListWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setCurrentRow(index.row());
    m_lastGlobalPos = event->globalPosition().toPoint();
    // A derived BeginDrag may refuse; only an accepted drag grabs the mouse, so moves and the
    // release outside the list still arrive, and starts the scroll timer.
    if (BeginDrag(index.row(), m_lastGlobalPos)) {
        m_dragSource = index.row();
        viewport()->grabMouse();
        m_scrollTimer.start();
    }
    event->accept();
}

void CDragListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!IsDragging()) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    m_lastGlobalPos = event->globalPosition().toPoint();
    // With the left button no longer held, the drag ends as cancelled instead of being dropped.
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere: the mouse was lost.
        CancelDrag(m_lastGlobalPos);
        return;
    }
    Dragging(m_lastGlobalPos);
    event->accept();
}

void CDragListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!IsDragging()) {
        QListWidget::mouseReleaseEvent(event);
        return;
    }
    // The release of another button during a drag is ignored; only the left one drops.
    if (event->button() != Qt::LeftButton)
        return;
    // The source is saved first because EndDrag resets it to -1; EndDrag runs before Dropped so
    // the grab is released and IsDragging is false while the drop is handled.
    const int source = m_dragSource;
    m_lastGlobalPos = event->globalPosition().toPoint();
    EndDrag();
    Dropped(source, m_lastGlobalPos);
    event->accept();
}

void CDragListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press: it begins a drag like the first one did.
    mousePressEvent(event);
}

void CDragListBox::keyPressEvent(QKeyEvent* event) {
    if (IsDragging()) {
        // Every key is swallowed during a drag; only Escape ends it.
        if (event->key() == Qt::Key_Escape)
            CancelDrag(m_lastGlobalPos);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CDragListBox::focusOutEvent(QFocusEvent* event) {
    CancelDrag();
    QListWidget::focusOutEvent(event);
}

void CDragListBox::hideEvent(QHideEvent* event) {
    CancelDrag();
    QListWidget::hideEvent(event);
}

void CDragListBox::changeEvent(QEvent* event) {
    // Cancels when the window loses activation, so no drag is left running in an inactive window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        CancelDrag();
    QListWidget::changeEvent(event);
}

void CDragListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    // Nothing is drawn for -1 or for an index past the last line.
    if (m_insertIndex < 0 || m_insertIndex >= count())
        return;
    const QRect line = visualItemRect(item(m_insertIndex));
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    const int y = line.top();
    // The guide runs along the top of the line, 4 pixels in from each side.
    painter.drawLine(line.left() + 4, y, line.right() - 4, y);
    // Small marks at both ends, so the guide reads as "insert here" rather than as a border.
    painter.drawLine(line.left() + 1, y - 3, line.left() + 1, y + 3);
    painter.drawLine(line.right() - 1, y - 3, line.right() - 1, y + 3);
}

void CDragListBox::EndDrag() {
    m_dragSource = -1;
    m_scrollTimer.stop();
    // The grab is released only if the viewport still holds it, so another widget's grab is left
    // alone.
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
}

void CDragListBox::OnScrollTimer() {
    if (!IsDragging())
        return;
    // Each tick scrolls one line while the cursor is held outside the list, then moves the guide
    // to the line now under it.
    ItemFromPt(m_lastGlobalPos, true);
    Dragging(m_lastGlobalPos);
}
