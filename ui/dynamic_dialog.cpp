// Layout initialisation, and placement restore at the start and store at the end.
#include "dynamic_dialog.h"

#include "window_placement.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// How long after the first show the frame is waited for: 40 times 50 ms.
constexpr int kFrameWatchPeriodMs = 50;
constexpr int kFrameWatchTicks = 40;

// Without an organisation the settings have no home; nothing is then read or written.
bool HasSettingsKey() {
    return !QCoreApplication::organizationName().isEmpty();
}

} // namespace

CDynamicDialog::CDynamicDialog(int templateId, QWidget* parent, unsigned freedom, unsigned options)
    : QDialog(parent), m_section(templateId != 0 ? PlacementSection(templateId) : QString()),
      m_layout(*this, freedom, options) {
    m_frameWatch.setInterval(kFrameWatchPeriodMs);
    connect(&m_frameWatch, &QTimer::timeout, this, [this] {
        CorrectRestoredFrame();
        if (!m_frameUnknownAtRestore || ++m_frameWatchTicks >= kFrameWatchTicks)
            m_frameWatch.stop();
    });
}

CDynamicDialog::~CDynamicDialog() {
    StoreWindowPlacement();
}

void CDynamicDialog::done(int result) {
    QDialog::done(result);
    // The dialog is hidden by now, so the stored visibility is 0, as it is when a dialog window is
    // destroyed after it ended.
    StoreWindowPlacement();
}

void CDynamicDialog::OnInitDialog() {
    const int before = m_layout.ControlCount();
    m_layout.Begin();
    RestoreWindowPlacement();
    if (m_layout.ControlCount() > before)
        m_layout.Layout();
}

void CDynamicDialog::AddSzControl(QWidget* control, AnchorMode horizontal, AnchorMode vertical,
                                  bool placeNow) {
    m_layout.AddSzControl(control, horizontal, vertical, placeNow);
}

void CDynamicDialog::RestoreWindowPlacement() {
    if (m_section.isEmpty())
        return;
    std::optional<WindowPlacementValues> stored;
    if (HasSettingsKey()) {
        QSettings settings;
        CSettingsProfile profile(settings);
        stored = ReadPlacement(profile, m_section, CapturePlacement(*this).rect);
    }
    if (stored) {
        m_restoredOuter = ApplyPlacement(*this, *stored);
        m_frameUnknownAtRestore =
            FrameSize(*this).isNull() && !windowFlags().testFlag(Qt::FramelessWindowHint);
        return;
    }
    CentreWindow(*this);
    EnlargeWindow(*this, kFirstStartEnlargement);
}

void CDynamicDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    CorrectRestoredFrame();
}

void CDynamicDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CorrectRestoredFrame();
    // The window manager reports the frame some time after mapping, with no event to the widget.
    if (m_frameUnknownAtRestore && !m_frameWatch.isActive())
        m_frameWatch.start();
}

void CDynamicDialog::CorrectRestoredFrame() {
    if (!m_frameUnknownAtRestore || !isVisible() || m_ended)
        return;
    if (isMinimized() || isMaximized()) {
        m_frameUnknownAtRestore = false;
        return;
    }
    if (FrameSize(*this).isNull())
        return;
    // Once only: without this the window would grow by its frame at every start.
    m_frameUnknownAtRestore = false;
    MoveOuter(*this, m_restoredOuter);
}

void CDynamicDialog::StoreWindowPlacement() {
    if (m_ended)
        return;
    m_ended = true;
    if (!m_section.isEmpty() && HasSettingsKey()) {
        QSettings settings;
        CSettingsProfile profile(settings);
        WritePlacement(profile, m_section, CapturePlacement(*this));
    }
    m_layout.End();
}
