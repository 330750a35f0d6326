// The file commands: Open..., Save and Save As..., and the buttons that need a document.
#include "editor_commands.h"

#include "editor_messages.h"
#include "resource.h"

#include <array>

namespace {

// Disabled in this order when there is no document, enabled in it when one is loaded.
constexpr std::array kDocumentButtons{IDC_SAVE,   IDC_SAVEAS,    IDC_MOVEDOWN,
                                      IDC_MOVEUP, IDC_RANDOMIZE, IDC_REVERSE};

} // namespace

void EditorCommands::DisableDocumentButtons() {
    for (int id : kDocumentButtons)
        m_host.EnableButton(id, false);
}

void EditorCommands::OnOpen() {
    const auto path = m_host.AskOpenPath();
    if (path)
        OpenFile(*path);
}

bool EditorCommands::OpenFile(const std::filesystem::path& path) {
    // The old document goes first, unsaved changes and all, before the new file is read.
    m_pSaveGame.reset();
    m_pSaveGame = std::make_unique<CSaveGame>(m_host);
    if (m_pSaveGame->Load(path)) {
        FillDriverList();
        for (int id : kDocumentButtons)
            m_host.EnableButton(id, true);
        return true;
    }
    // A rejected or broken document is never shown, edited or saved.
    m_pSaveGame.reset();
    m_host.ShowMessage(kCouldNotOpenMessage);
    m_list.ResetContent();
    DisableDocumentButtons();
    return false;
}

void EditorCommands::OnSave() {
    if (m_pSaveGame)
        SaveFile();
}

bool EditorCommands::SaveFile() {
    if (!m_pSaveGame)
        return false;
    if (m_pSaveGame->Save())
        return true;
    m_host.ShowMessage(kCouldNotSaveMessage);
    return false;
}

void EditorCommands::OnSaveAs() {
    if (!m_pSaveGame)
        return;
    const auto path = m_host.AskSavePath();
    if (path)
        SaveFileAs(*path);
}

bool EditorCommands::SaveFileAs(const std::filesystem::path& path) {
    if (!m_pSaveGame)
        return false;
    if (m_host.FileExists(path) && !m_host.AskYesNo(kOverwriteQuestion))
        return false;
    if (m_pSaveGame->Save(path))
        return true;
    m_host.ShowMessage(kCouldNotSaveMessage);
    return false;
}
