// System menu access through the Win32 API; kept apart because <windows.h> defines macros (IDOK,
// WM_USER) that clash with the program's own identifiers.
#include "system_menu.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

bool AppendSystemMenuItem(QWidget& window, int commandId, const QString& text) {
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
    if (menu == nullptr)
        return false;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(commandId),
                       reinterpret_cast<LPCWSTR>(text.utf16())) != 0;
}

std::optional<int> SystemCommandOf(const QByteArray& eventType, void* message) {
    if (eventType != "windows_generic_MSG")
        return std::nullopt;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_SYSCOMMAND)
        return std::nullopt;
    return static_cast<int>(msg->wParam);
}

#else

bool AppendSystemMenuItem(QWidget&, int, const QString&) {
    return false;
}

std::optional<int> SystemCommandOf(const QByteArray&, void*) {
    return std::nullopt;
}

#endif
