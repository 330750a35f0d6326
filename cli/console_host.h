// The editor's host and list view for a terminal: messages on stderr, lines kept for stdout.
#pragma once

#include "driver_list_view.h"
#include "editor_host.h"

#include <string>
#include <vector>

// Prints every message as one line on stderr. The file dialogs are never shown: the tool
// passes its paths to the commands directly. The overwrite question is answered Yes, since
// naming --output is the answer.
class ConsoleHost : public IEditorHost {
public:
    void ShowMessage(std::string_view text) override;
    std::optional<std::filesystem::path> AskOpenPath() override { return std::nullopt; }
    std::optional<std::filesystem::path> AskSavePath() override { return std::nullopt; }
    bool FileExists(const std::filesystem::path& path) override;
    bool AskYesNo(std::string_view) override { return true; }
    void EnableButton(int, bool) override {}
    void EndDialog(int) override {}
};

// A list without a window: keeps the lines, the selection and a top index.
class LineList : public IDriverListView {
public:
    void ResetContent() override;
    void AppendLine(const std::string& text) override { m_lines.push_back(text); }
    int GetCurSel() const override { return m_sel; }
    void SetCurSel(int index) override;
    int GetTopIndex() const override { return m_top; }
    void SetTopIndex(int index) override;

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    int Count() const { return static_cast<int>(m_lines.size()); }

    std::vector<std::string> m_lines;
    int m_sel = -1;
    int m_top = 0;
};

// Writes the lines to stdout, one a line.
void PrintLines(const std::vector<std::string>& lines);
