// The dialog templates IDD_EDITOR_DIALOG and IDD_ABOUTBOX, as a resource script would hold them.
#include "dialog_template.h"

#include "resource.h"
#include "resource_strings.h"

namespace {

constexpr unsigned kPushButton = 0x50010000; // WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON

// The widgets are created and tabbed in this order. Below the 235 by 119 list lie two rows of 56
// by 14 buttons at x 7, 67, 127 and 187.
const DialogControl kEditorControls[] = {
    {IDC_DRIVERLIST, ControlKind::ListBox, "", 7, 7, 235, 119, 0x50A10101},
    {IDC_EXIT, ControlKind::PushButton, "Exit", 187, 148, 56, 14, kPushButton},
    {IDC_REVERSE, ControlKind::PushButton, "Reverse Order", 187, 131, 56, 14, kPushButton},
    {IDC_SAVEAS, ControlKind::PushButton, "Save As...", 127, 148, 56, 14, kPushButton},
    {IDC_SAVE, ControlKind::PushButton, "Save", 67, 148, 56, 14, kPushButton},
    {IDC_OPEN, ControlKind::PushButton, "Open...", 7, 148, 56, 14, kPushButton},
    {IDC_RANDOMIZE, ControlKind::PushButton, "Randomize", 127, 131, 56, 14, kPushButton},
    {IDC_MOVEDOWN, ControlKind::PushButton, "Move Down", 67, 131, 56, 14, kPushButton},
    {IDC_MOVEUP, ControlKind::PushButton, "Move Up", 7, 131, 56, 14, kPushButton},
};

// All controls here are fixed in place; the OK button's style carries the kButtonDefPushButton
// bit.
const DialogControl kAboutControls[] = {
    {IDC_STATIC, ControlKind::StaticIcon, "", 11, 17, 20, 20, 0x50000003},
    {IDC_STATIC, ControlKind::StaticText, kAboutVersionLine, 40, 10, 119, 8, 0x50020080},
    {IDC_STATIC, ControlKind::StaticText, kAboutSecondLine, 40, 25, 119, 8, 0x50020000},
    {IDOK, ControlKind::PushButton, "OK", 178, 7, 50, 16, 0x50030001},
};

} // namespace

// The editor dialog is 250 by 169 dialog units, which CreateControls turns into its starting
// client size.
const DialogTemplate kEditorDialogTemplate = {
    IDD_EDITOR_DIALOG, kEditorCaption, 0, 0, 250, 169, 0x92CE0048, 0x00040000, "MS Shell Dlg", 8,
    kEditorControls,
};

const DialogTemplate kAboutDialogTemplate = {
    IDD_ABOUTBOX, kAboutCaption, 0, 0, 235, 55, 0x80C800C8, 0, "MS Shell Dlg", 8, kAboutControls,
};

// The search is linear and returns the first match, so for the shared IDC_STATC id in the About
// template it returns the icon.
const DialogControl* FindControl(const DialogTemplate& dialog, int id) {
    for (const DialogControl& control : dialog.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}
