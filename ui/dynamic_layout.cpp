// The layout pass and its bookkeeping.
#include "dynamic_layout.h"

#include <QEvent>
#include <QSizeGrip>
#include <QWidget>

#include <algorithm>

namespace {

// Gives the percentages of an axis's growth that its near edge (left or top) and far edge (right
// or bottom) follow. With a growth of 40, Resize moves only the far edge by 40, Move moves both
// edges by 40, and Relative moves both by 20, so the control keeps its size. Values outside the
// three named modes fall to the default and keep both edges fixed.
void AxisShares(AnchorMode mode, int& nearShare, int& farShare) {
    switch (mode) {
    case AnchorMode::Resize:
        nearShare = 0, farShare = 100;
        break;
    case AnchorMode::Move:
        nearShare = 100, farShare = 100;
        break;
    case AnchorMode::Relative:
        nearShare = 50, farShare = 50;
        break;
    default:
        nearShare = 0, farShare = 0;
        break;
    }
}

// Turns width and height into exclusive far edges: a control at x 10 with width 50 gives left 10
// and right 60.
EdgeRect EdgesOf(const QWidget& control) {
    const QRect g = control.geometry();
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

} // namespace

// The horizontal mode fills left and right, the vertical mode fills top and bottom; Move with
// Resize gives left 100, top 0, right 100, bottom 100.
EdgeShares SharesFor(AnchorMode horizontal, AnchorMode vertical) {
    EdgeShares shares;
    AxisShares(horizontal, shares.left, shares.right);
    AxisShares(vertical, shares.top, shares.bottom);
    return shares;
}

// The product is taken before the division, so a share of 50 with dx 7 gives 350 / 100 = 3, and
// with dx -3 gives -150 / 100 = -1.
EdgeRect PlaceAnchored(const EdgeRect& reference, const EdgeShares& shares, int dx, int dy) {
    // C++ integer division truncates toward zero, as the layout kit's arithmetic does.
    return {reference.left + shares.left * dx / 100, reference.top + shares.top * dy / 100,
            reference.right + shares.right * dx / 100, reference.bottom + shares.bottom * dy / 100};
}

// Only stores the flags; nothing is limited, watched or recorded until Begin.
CDynamicLayout::CDynamicLayout(QWidget& window, unsigned freedom, unsigned options)
    : m_window(window), m_freedom(freedom), m_options(options) {}

// End returns at once when the layout is not active, so an explicit End followed by destruction
// does the teardown only once.
CDynamicLayout::~CDynamicLayout() {
    End();
}

// Every later growth dx, dy is measured from this size, so controls added afterwards take their
// current rectangles as their places at this size.
void CDynamicLayout::Begin() {
    m_reference = m_window.size();
    m_window.setMinimumSize(m_reference);
    // Without freedom on an axis the largest size is the smallest; otherwise there is no maximum.
    m_window.setMaximumSize((m_freedom & kFreedomX) ? QWIDGETSIZE_MAX : m_reference.width(),
                            (m_freedom & kFreedomY) ? QWIDGETSIZE_MAX : m_reference.height());
    // Must be set before the grip is added, because AddSzControl ignores every call while the
    // layout is inactive.
    m_active = true;
    // From here until End, the window's resize and child-removal events pass through eventFilter.
    m_window.installEventFilter(this);
    if (m_options & kOptionSizeGrip) {
        // The grip is a child of the window, put by its size hint flush into the bottom-right
        // corner of the reference size.
        m_grip = new QSizeGrip(&m_window);
        const QSize size = m_grip->sizeHint();
        m_grip->setGeometry(m_reference.width() - size.width(), m_reference.height() - size.height(),
                            size.width(), size.height());
        // All four shares are 100, so the grip moves by the full growth on both axes and keeps its
        // size.
        AddSzControl(m_grip, EdgeShares{100, 100, 100, 100}, QSize(), false);
        m_grip->show();
    }
}

// The growth applied at placement is measured from the window's reference size, not from the size
// at this call. If the window is already 30 wider than its reference, `placeNow` widens a
// horizontally Resize-anchored control by 30 at once.
void CDynamicLayout::AddSzControl(QWidget* control, const EdgeShares& shares, QSize minSize, bool placeNow) {
    if (!m_active || control == nullptr)
        return;
    // Keeps the list to live controls, so ControlCount counts only those.
    DropDeadRecords();
    Record record{control, EdgesOf(*control), shares, minSize};
    // Matching by pointer means a replaced record keeps its old position in the list, and so its
    // place in the layout order.
    auto same = std::find_if(m_records.begin(), m_records.end(),
                             [control](const Record& r) { return r.control == control; });
    if (same != m_records.end())
        *same = record;
    else
        m_records.push_back(record);
    if (placeNow)
        Place(record, m_window.width() - m_reference.width(), m_window.height() - m_reference.height());
}

void CDynamicLayout::AddSzControl(QWidget* control, AnchorMode horizontal, AnchorMode vertical,
                                  bool placeNow) {
    AddSzControl(control, SharesFor(horizontal, vertical), QSize(), placeNow);
}

// While minimised nothing moves, so the controls keep their places from the last normal size.
void CDynamicLayout::Layout() {
    if (!m_active || m_window.isMinimized())
        return;
    DropDeadRecords();
    const int dx = m_window.width() - m_reference.width();
    const int dy = m_window.height() - m_reference.height();
    for (const Record& record : m_records)
        Place(record, dx, dy);
}

// m_active is cleared first, so a second End, such as the one in the destructor, returns early.
void CDynamicLayout::End() {
    if (!m_active)
        return;
    m_active = false;
    // Removing the filter first stops the grip's deletion from reaching eventFilter.
    m_window.removeEventFilter(this);
    m_records.clear();
    // If the grip is already gone, the QPointer yields null and the delete does nothing.
    delete m_grip.data();
}

void CDynamicLayout::Place(const Record& record, int dx, int dy) {
    // A record whose control has been destroyed is skipped rather than touched.
    if (!record.control)
        return;
    EdgeRect r = PlaceAnchored(record.reference, record.shares, dx, dy);
    // A control never becomes smaller than its own minimum; the far edge gives way.
    r.right = std::max(r.right, r.left + record.minSize.width());
    r.bottom = std::max(r.bottom, r.top + record.minSize.height());
    // Turns the exclusive edges back into a width and a height.
    const QRect target(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // Setting only a changed geometry avoids extra move and resize events for controls that stay
    // put.
    if (record.control->geometry() != target)
        record.control->setGeometry(target);
}

void CDynamicLayout::DropDeadRecords() {
    // A QPointer becomes null when its widget is destroyed, so this removes exactly the records of
    // destroyed controls.
    std::erase_if(m_records, [](const Record& r) { return r.control.isNull(); });
}

bool CDynamicLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Resize)
        Layout();
    else if (watched == &m_window && event->type() == QEvent::ChildRemoved)
        DropDeadRecords();
    // The base filter does not consume the event, so the window still handles its own resize after
    // the controls are placed.
    return QObject::eventFilter(watched, event);
}
