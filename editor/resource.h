// Identifiers of the dialogs, controls, strings and messages, in one place for every layer.
#pragma once

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_EDITOR_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDM_ABOUTBOX = 0x0010;

// Six of these controls are the buttons that need a loaded document; the file commands enable and
// disable them together.
inline constexpr int IDC_DRIVERLIST = 1000;
inline constexpr int IDC_EXIT = 1001;
inline constexpr int IDC_REVERSE = 1002;
inline constexpr int IDC_SAVEAS = 1003;
inline constexpr int IDC_SAVE = 1004;
inline constexpr int IDC_OPEN = 1005;
inline constexpr int IDC_RANDOMIZE = 1006;
inline constexpr int IDC_MOVEDOWN = 1007;
inline constexpr int IDC_MOVEUP = 1008;

// These are the results passed to EndDialog; Exit ends the dialog with IDCANCEL.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

inline constexpr int WM_USER = 0x0400;
// Custom messages start at WM_USER, so the drop message cannot clash with the platform's own.
inline constexpr int WM_DRIVERLIST_DROP = WM_USER + 1;
