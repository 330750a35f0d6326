// The modal prompts the editor dialog shows: file dialogs and message boxes, replaceable in tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// What the file commands ask of the user and of the file system. The dialog owns one; by default
// it is CQtEditorPrompts, tests hand in a fake that answers without any window.
class IEditorPrompts {
public:
    virtual ~IEditorPrompts() = default;
    // A modal box with the text and an OK button.
    virtual void ShowMessage(std::string_view text) = 0;
    // The open-file dialog; the chosen existing file, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> AskOpenPath() = 0;
    // The save-file dialog without an overwrite warning; the path as entered, or nothing.
    virtual std::optional<std::filesystem::path> AskSavePath() = 0;
    virtual bool FileExists(const std::filesystem::path& path) = 0;
    // A modal box with Yes and No; true only for Yes.
    virtual bool AskYesNo(std::string_view text) = 0;
};
