// Shared pieces of the window tests: settings in a temporary folder, prompts that answer without
// windows, and save files from the fixture builder.
#pragma once

#include "editor_prompts.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CEditorDlg;
class QListWidget;

namespace uitest {

// Names the application as the editor does and points the settings at a fresh temporary folder.
class TempSettings {
public:
    TempSettings();
    // Removes every stored value.
    void Clear();
    QString Dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Answers the file dialogs from queues and records every message and question.
class FakePrompts : public IEditorPrompts {
public:
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    std::optional<std::filesystem::path> AskOpenPath() override;
    std::optional<std::filesystem::path> AskSavePath() override;
    bool FileExists(const std::filesystem::path& path) override { return std::filesystem::exists(path); }
    bool AskYesNo(std::string_view text) override {
        questions.emplace_back(text);
        return answerYes;
    }

    std::deque<std::optional<std::filesystem::path>> openAnswers; // empty: the dialog is cancelled
    std::deque<std::optional<std::filesystem::path>> saveAnswers;
    bool answerYes = false;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
};

// A dialog with fake prompts; `prompts` stays valid as long as the dialog.
std::unique_ptr<CEditorDlg> MakeDialog(FakePrompts*& prompts);
// Makes a dialog, shows it and waits until it is exposed, so sizes and scrolling are real.
std::unique_ptr<CEditorDlg> MakeShownDialog(FakePrompts*& prompts);

// Writes fixtures::SimpleSave(n) (drivers First<i> Last<i>, grid 0..n-1) into the folder.
std::filesystem::path WriteSimpleSave(const QTemporaryDir& dir, const std::string& name, int drivers);
// Opens a file in the dialog through its Open... button.
void OpenThroughButton(CEditorDlg& dialog, FakePrompts& prompts, const std::filesystem::path& path);

QStringList Lines(const QListWidget& list);
// The driver numbers of the driver lines, in list order ("%2d - First3 Last3 (4)" gives 4).
std::vector<int> NumbersShown(const QListWidget& list);

} // namespace uitest
