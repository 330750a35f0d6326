// The shape of a dialog template held as data: what a resource script's DIALOGEX block says.
#pragma once

#include <span>

// What a control is; the template's class names "LISTBOX", "BUTTON" and "STATIC" mapped to kinds.
enum class ControlKind { ListBox, PushButton, StaticIcon, StaticText };

inline constexpr int IDC_STATIC = -1;

// One control: id, kind, text, and the rectangle in dialog units. `style` is the Win32 style
// word as the template stores it; the Qt dialogs read only the bits they stand in for.
struct DialogControl {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

// A dialog: caption, size in dialog units, styles and the font that the units are taken from.
struct DialogTemplate {
    int id;
    const char* caption;
    int x, y, cx, cy;
    unsigned style;
    unsigned exStyle;
    const char* fontFace;
    int fontPointSize;
    std::span<const DialogControl> controls; // template order, which is also the tab order
};

// The style bit the Qt dialogs look at: a push button that is the dialog's default one.
inline constexpr unsigned kButtonDefPushButton = 0x00000001;

// The templates of this program, IDD_EDITOR_DIALOG and IDD_ABOUTBOX.
extern const DialogTemplate kEditorDialogTemplate;
extern const DialogTemplate kAboutDialogTemplate;

// The control with this id in a template, or null.
const DialogControl* FindControl(const DialogTemplate& dialog, int id);
