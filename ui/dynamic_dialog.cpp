// Layout initialisation, and placement restore at the start and store at the end.
#include "dynamic_dialog.h"

#include "window_placement.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// Without an organisation the settings have no home; nothing is then read or written.
bool HasSettingsKey() {
    return !QCoreApplication::organizationName().isEmpty();
}

} // namespace

CDynamicDialog::CDynamicDialog(int templateId, QWidget* parent, unsigned freedom, unsigned options)
    : QDialog(parent), m_section(templateId != 0 ? PlacementSection(templateId) : QString()),
      m_layout(*this, freedom, options) {}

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
        ApplyPlacement(*this, *stored);
        return;
    }
    CentreWindow(*this);
    EnlargeWindow(*this, kFirstStartEnlargement);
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
