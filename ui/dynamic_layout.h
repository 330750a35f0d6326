// Anchored layout of a dialog's controls: each edge follows a share of the window's growth.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeGrip>

#include <vector>

class QWidget;

// A rectangle as the window system keeps one: right and bottom are exclusive.
struct EdgeRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const EdgeRect&) const = default;
};

// Signed percentages of the growth that each edge follows.
struct EdgeShares {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Per axis: fixed keeps both edges; resize moves the far edge; move moves both; relative moves both
// by half. Any other value acts as fixed.
enum class AnchorMode { Fixed = 0, Resize = 1, Move = 2, Relative = 3 };

EdgeShares SharesFor(AnchorMode horizontal, AnchorMode vertical);

// The rectangle for a growth of dx, dy: each edge moves by share x growth / 100, truncated toward zero.
EdgeRect PlaceAnchored(const EdgeRect& reference, const EdgeShares& shares, int dx, int dy);

// Keeps anchor records for children of one window and lays them out again whenever the window's
// client size changes (except while it is minimised). The window cannot shrink below the client
// size it had when the layout began; with no maximum set it can grow without limit.
class CDynamicLayout : public QObject {
public:
    static constexpr unsigned kFreedomX = 1, kFreedomY = 2;
    static constexpr unsigned kOptionSizeGrip = 1;

    CDynamicLayout(QWidget& window, unsigned freedom, unsigned options);
    ~CDynamicLayout() override;

    // Records the current client size as reference and minimum, applies the size limits and
    // creates the size grip (registered to follow the bottom-right corner, not placed at once).
    void Begin();
    // Stores an anchor record for a child, its reference rectangle being where it is now; an
    // earlier record for the same child is replaced. With `placeNow` the child is placed at once
    // for the current growth. Does nothing before Begin, after End, or for a null control.
    void AddSzControl(QWidget* control, const EdgeShares& shares, QSize minSize, bool placeNow);
    void AddSzControl(QWidget* control, AnchorMode horizontal, AnchorMode vertical, bool placeNow = true);
    // Places every recorded child for the window's current client size.
    void Layout();
    // Switches the layout off for good: drops every record and destroys the size grip.
    void End();

    bool IsActive() const { return m_active; }
    int ControlCount() const { return static_cast<int>(m_records.size()); }
    QSize ReferenceClientSize() const { return m_reference; }
    QSizeGrip* SizeGrip() const { return m_grip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Record {
        QPointer<QWidget> control;
        EdgeRect reference;
        EdgeShares shares;
        QSize minSize;
    };

    void Place(const Record& record, int dx, int dy);
    void DropDeadRecords();

    QWidget& m_window;
    unsigned m_freedom;
    unsigned m_options;
    bool m_active = false;
    QSize m_reference;
    std::vector<Record> m_records;
    QPointer<QSizeGrip> m_grip;
};
