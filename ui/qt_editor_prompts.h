// The editor's prompts with Qt's file dialogs and message boxes.
#pragma once

#include "editor_prompts.h"

#include <QStringList>

class QWidget;

// Message boxes carry the application's name as caption and no icon; Yes/No has Yes as default.
class CQtEditorPrompts : public IEditorPrompts {
public:
    explicit CQtEditorPrompts(QWidget* parent) : m_parent(parent) {}

    void ShowMessage(std::string_view text) override;
    std::optional<std::filesystem::path> AskOpenPath() override;
    std::optional<std::filesystem::path> AskSavePath() override;
    bool FileExists(const std::filesystem::path& path) override;
    bool AskYesNo(std::string_view text) override;

private:
    QWidget* m_parent;
};

// Turns a "name|pattern|name|pattern||" filter into Qt's name filters ("name (pattern)"); a name
// that already ends with its pattern in parentheses is kept as it is.
QStringList ToQtNameFilters(std::string_view filter);
