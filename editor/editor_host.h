// What the file commands need of the platform: file dialogs, message boxes, buttons, the dialog.
#pragma once

#include "message_sink.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The filter of both file dialogs, in the platform's "text|pattern|...||" form.
inline constexpr const char* kSaveFileFilter = "Save Files (*.svg)|*.svg|All Files (*.*)|*.*||";

// The open-file dialog's flags: hide read-only, path must exist, file must exist (0x1804).
inline constexpr unsigned kOpenDialogFlags = 0x1804;
// The save-file dialog's flags: hide read-only, path must exist (0x804); no overwrite prompt.
inline constexpr unsigned kSaveDialogFlags = 0x0804;

// Modal prompts and window operations, implemented with real widgets by the dialog and by
// fakes in tests. ShowMessage (from IMessageSink) is a modal box with an OK button.
class IEditorHost : public IMessageSink {
public:
    // Shows the open-file dialog (filter kSaveFileFilter, flags kOpenDialogFlags, no default
    // extension, no initial name). The chosen full path, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> AskOpenPath() = 0;
    // Shows the save-file dialog (filter kSaveFileFilter, flags kSaveDialogFlags). The path as
    // entered, with no extension added, or nothing when the user cancels.
    virtual std::optional<std::filesystem::path> AskSavePath() = 0;
    // True when a file exists at the path.
    virtual bool FileExists(const std::filesystem::path& path) = 0;
    // A modal Yes/No box; true only when the user answers Yes.
    virtual bool AskYesNo(std::string_view text) = 0;
    // Enables or disables the button with this control id.
    virtual void EnableButton(int controlId, bool enable) = 0;
    // Ends the modal dialog with this result (IDOK, IDCANCEL).
    virtual void EndDialog(int result) = 0;
};
