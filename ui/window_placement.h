// Remembers a window's place between runs: the values of the "WindowPositions" section.
#pragma once

#include "dynamic_layout.h"

#include <QString>

#include <optional>

class QSettings;
class QWidget;

// Integer values by section and entry, as the framework's profile functions offer them.
class IProfile {
public:
    virtual ~IProfile() = default;
    // The stored value, or `defaultValue` when there is none or it is not a number.
    virtual int GetProfileInt(const QString& section, const QString& entry, int defaultValue) = 0;
    // False when the value could not be written.
    virtual bool WriteProfileInt(const QString& section, const QString& entry, int value) = 0;
};

// The profile in a QSettings store; sections are groups ("A/B" nests B in A). Every write is
// flushed at once, so a failure is seen at the value that failed.
class CSettingsProfile : public IProfile {
public:
    explicit CSettingsProfile(QSettings& settings) : m_settings(settings) {}
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) override;
    bool WriteProfileInt(const QString& section, const QString& entry, int value) override;

private:
    QSettings& m_settings;
};

// "WindowPositions/ID=0x%08lx" for a dialog template id.
QString PlacementSection(int templateId);

// What is stored: the window's outer rectangle in its normal state, whether it was visible, and its
// state (0 minimised, 1 maximised, -1 otherwise).
struct WindowPlacementValues {
    EdgeRect rect;
    int visibility = 0;
    int state = -1;
};

// Writes "(valid)" = 0, Left, Right, Top, Bottom, Visibility, State, then "(valid)" = 1, stopping
// at the first write that fails (so "(valid)" stays 0). True when every value was written.
bool WritePlacement(IProfile& profile, const QString& section, const WindowPlacementValues& values);
// The stored values when "(valid)" is 1, with edges that were swapped put right. Missing edges
// default to `current`, a missing State to -1 and a missing Visibility to -1.
std::optional<WindowPlacementValues> ReadPlacement(IProfile& profile, const QString& section,
                                                   const EdgeRect& current);

// The window's normal outer rectangle, visibility and state as they are now.
WindowPlacementValues CapturePlacement(const QWidget& window);
// Moves and sizes the window to the stored rectangle, then applies the state and the visibility.
// A rectangle that lies wholly outside every screen keeps its size but is centred on the primary
// screen, so the window cannot come back where nobody can see it. Returns the rectangle applied.
EdgeRect ApplyPlacement(QWidget& window, const WindowPlacementValues& values);
// Moves and sizes the window so that its frame covers the rectangle.
void MoveOuter(QWidget& window, const EdgeRect& rect);
// Centres the window over the primary screen's work area, as the first start does.
void CentreWindow(QWidget& window);
// Grows the window's normal rectangle by `percent` of its outer size, the odd pixel going to the
// right and the bottom; nothing happens when the result would be empty.
void EnlargeWindow(QWidget& window, int percent);

// The frame is what the window system adds around the client area.
QSize FrameSize(const QWidget& window);
