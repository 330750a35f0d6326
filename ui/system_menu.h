// The window's system menu, where the window system has one (Windows); elsewhere these do nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// Appends a separator and an item with this command id and text to the window's system menu.
// False when the window has no system menu (and on platforms without one).
bool AppendSystemMenuItem(QWidget& window, int commandId, const QString& text);

// The command id of a system-menu command in a native event, or nothing for any other event.
std::optional<int> SystemCommandOf(const QByteArray& eventType, void* message);
