// Placement values in the profile, and applying them to a window.
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <utility>

namespace {

// It is written as 0 before the other values and as 1 after them, so it marks a section as
// complete.
const QString kValid = QStringLiteral("(valid)");

QRect ToQRect(const EdgeRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Uses x + width rather than QRect::right(), which is inclusive, so right and bottom come out
// exclusive, as ToQRect expects.
EdgeRect ToEdgeRect(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// The outer rectangle the window has in its normal state.
EdgeRect NormalOuterRect(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // The frame margins are taken from the current frame and client rectangles, then added around
    // the normal client rectangle.
    const QRect normal = window.isMinimized() || window.isMaximized() ? window.normalGeometry() : client;
    return {normal.left() - (client.left() - frame.left()), normal.top() - (client.top() - frame.top()),
            normal.left() + normal.width() + (frame.right() - client.right()),
            normal.top() + normal.height() + (frame.bottom() - client.bottom())};
}

bool OnAnyScreen(const EdgeRect& r) {
    const QRect rect = ToQRect(r);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(rect))
            return true;
    }
    // When no screens are reported, the rectangle counts as visible, so it is left where it is.
    return QGuiApplication::screens().isEmpty();
}

// Where the window system's CenterWindow puts a rectangle of this size in a work area, kept inside it.
EdgeRect CentredIn(const QRect& area, int width, int height) {
    const EdgeRect a = ToEdgeRect(area);
    int left = (a.left + a.right) / 2 - width / 2;
    int top = (a.top + a.bottom) / 2 - height / 2;
    // Right and bottom are clamped before left and top, so a rectangle larger than the area keeps
    // its top-left at the area's corner. For an area of 0..1000 and a width of 1200, left goes
    // -100, then -200, then 0.
    if (left + width > a.right)
        left = a.right - width;
    if (left < a.left)
        left = a.left;
    if (top + height > a.bottom)
        top = a.bottom - height;
    if (top < a.top)
        top = a.top;
    return {left, top, left + width, top + height};
}

QRect PrimaryWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

int CSettingsProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) {
    bool ok = false;
    // A 32-bit value written by another tool may come back unsigned; two's complement gives it its sign.
    const qlonglong value = m_settings.value(section + QLatin1Char('/') + entry).toLongLong(&ok);
    // For example, 4294967196 is read back as -100. A value that is missing or not a number gives
    // the default.
    return ok ? static_cast<int>(static_cast<quint32>(value)) : defaultValue;
}

bool CSettingsProfile::WriteProfileInt(const QString& section, const QString& entry, int value) {
    m_settings.setValue(section + QLatin1Char('/') + entry, value);
    // Flushing here makes status() report this write rather than a later one.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

QString PlacementSection(int templateId) {
    // Eight lower-case hex digits, zero-padded: id 128 gives "ID=0x00000080".
    return QStringLiteral("WindowPositions/ID=0x%1")
        .arg(static_cast<uint>(templateId), 8, 16, QLatin1Char('0'));
}

bool WritePlacement(IProfile& profile, const QString& section, const WindowPlacementValues& values) {
    const std::pair<QString, int> order[] = {
        {kValid, 0},
        {QStringLiteral("Left"), values.rect.left},
        {QStringLiteral("Right"), values.rect.right},
        {QStringLiteral("Top"), values.rect.top},
        {QStringLiteral("Bottom"), values.rect.bottom},
        {QStringLiteral("Visibility"), values.visibility},
        {QStringLiteral("State"), values.state},
        {kValid, 1},
    };
    for (const auto& [entry, value] : order) {
        if (!profile.WriteProfileInt(section, entry, value))
            return false;
    }
    return true;
}

std::optional<WindowPlacementValues> ReadPlacement(IProfile& profile, const QString& section,
                                                   const EdgeRect& current) {
    // An empty section, or an unfinished write that left "(valid)" at 0, yields nothing.
    if (section.isEmpty() || profile.GetProfileInt(section, kValid, 0) != 1)
        return std::nullopt;
    WindowPlacementValues values;
    values.state = profile.GetProfileInt(section, QStringLiteral("State"), -1);
    values.rect.left = profile.GetProfileInt(section, QStringLiteral("Left"), current.left);
    values.rect.right = profile.GetProfileInt(section, QStringLiteral("Right"), current.right);
    values.rect.top = profile.GetProfileInt(section, QStringLiteral("Top"), current.top);
    values.rect.bottom = profile.GetProfileInt(section, QStringLiteral("Bottom"), current.bottom);
    // Swapping keeps the width and height non-negative for OnAnyScreen and CentredIn.
    if (values.rect.left > values.rect.right)
        std::swap(values.rect.left, values.rect.right);
    if (values.rect.top > values.rect.bottom)
        std::swap(values.rect.top, values.rect.bottom);
    values.visibility = profile.GetProfileInt(section, QStringLiteral("Visibility"), -1);
    return values;
}

WindowPlacementValues CapturePlacement(const QWidget& window) {
    WindowPlacementValues values;
    values.rect = NormalOuterRect(window);
    values.visibility = window.isVisible() ? 1 : 0;
    // Minimised wins when both flags are set.
    values.state = window.isMinimized() ? 0 : (window.isMaximized() ? 1 : -1);
    return values;
}

void MoveOuter(QWidget& window, const EdgeRect& r) {
    const QSize frame = FrameSize(window);
    // resize takes the client size, so the current frame size is taken off the outer size.
    window.resize(r.right - r.left - frame.width(), r.bottom - r.top - frame.height());
    window.move(r.left, r.top);
}

EdgeRect ApplyPlacement(QWidget& window, const WindowPlacementValues& values) {
    EdgeRect rect = values.rect;
    if (!OnAnyScreen(rect)) {
        const QRect area = PrimaryWorkArea();
        // Without a valid work area, the empty rectangle at the origin clamps the window's
        // top-left to 0,0.
        rect = CentredIn(area.isValid() ? area : QRect(0, 0, 0, 0), rect.right - rect.left,
                         rect.bottom - rect.top);
    }
    MoveOuter(window, rect);
    // The state is added after the move and resize. A state of -1 leaves the window's state as it
    // is, just as a visibility of -1 leaves its visibility alone.
    if (values.state == 1)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    else if (values.state == 0)
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    if (values.visibility == 1)
        window.show();
    else if (values.visibility == 0)
        window.hide();
    return rect;
}

void CentreWindow(QWidget& window) {
    const QRect area = PrimaryWorkArea();
    if (!area.isValid())
        return;
    // The outer size is the client size plus the frame, because CentredIn works on outer
    // rectangles.
    const QSize outer = window.size() + FrameSize(window);
    const EdgeRect r = CentredIn(area, outer.width(), outer.height());
    window.move(r.left, r.top);
}

void EnlargeWindow(QWidget& window, int percent) {
    // A minimised window's frame is not counted, so the percentage then applies to the client size
    // alone.
    const QSize frame = window.isMinimized() ? QSize(0, 0) : FrameSize(window);
    const int dx = percent * (window.width() + frame.width()) / 100;
    const int dy = percent * (window.height() + frame.height()) / 100;
    EdgeRect r = NormalOuterRect(window);
    // With percent 10 and an outer height of 610, dy is 61: the top moves up 30 and the bottom
    // moves down 31.
    r.left -= dx / 2;
    r.right += (dx + 1) / 2;
    r.top -= dy / 2;
    r.bottom += (dy + 1) / 2;
    // A negative percent can shrink the rectangle to nothing; in that case the window is left
    // unchanged.
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    MoveOuter(window, r);
}

QSize FrameSize(const QWidget& window) {
    // Each dimension is the sum of both opposite margins.
    return window.frameGeometry().size() - window.geometry().size();
}
