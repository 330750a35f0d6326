// The editor's commands, window-free: the dialog forwards its buttons and the drop to them.
#pragma once

#include "driver_list_view.h"
#include "editor_host.h"
#include "save_game.h"

#include <memory>

// Owns the current document (at most one) and runs Open..., Save, Save As..., Exit, Move Up,
// Move Down, Randomize, Reverse Order and the drop-move against a list view and a host.
// Every command either stops before changing anything or changes the document and rebuilds
// the whole list from it.
class EditorCommands {
public:
    EditorCommands(IDriverListView& list, IEditorHost& host);

    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExit();
    void OnMoveUp();
    void OnMoveDown();
    void OnRandomize();
    void OnReverseOrder();
    // source: the dragged line; target: the line under the cursor, or -1. Always returns 0.
    long OnDriverListDrop(int source, int target);
    // Rebuilds the list from the document's grid.
    void FillDriverList();

    // Disables the six buttons that need a document (the dialog's start state).
    void DisableDocumentButtons();

    CSaveGame* GetSaveGame() const { return m_pSaveGame.get(); }

private:
    IDriverListView& m_list;
    IEditorHost& m_host;
    std::unique_ptr<CSaveGame> m_pSaveGame;
};
