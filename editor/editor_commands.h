// The editor's commands, window-free: the dialog forwards its buttons and the drop to them.
#pragma once

#include "driver_list_view.h"
#include "editor_host.h"
#include "save_game.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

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

    // The steps of Open... after the file dialog: drops the current document, loads the file
    // into a new one and shows it. False, after the message, when the load failed; then no
    // document is left.
    bool OpenFile(const std::filesystem::path& path);
    // Save without the button: false, after the message, when the file was not written.
    bool SaveFile();
    // The steps of Save As... after the file dialog: asks before replacing an existing file.
    // False when the answer was No (nothing shown) or the save failed (after the message).
    bool SaveFileAs(const std::filesystem::path& path);
    // Randomize seeded with `seed` instead of the clock.
    void RandomizeWithSeed(unsigned seed);
    // New position i receives the driver that was at position from[i]; the list is rebuilt.
    // False (nothing changed) unless `from` is a permutation of 0 to n - 1.
    bool ReorderGrid(std::span<const int> from);
    // Where Randomize takes its seed from; the calendar time by default.
    void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }

    CSaveGame* GetSaveGame() const { return m_pSaveGame.get(); }

private:
    IDriverListView& m_list;
    IEditorHost& m_host;
    std::unique_ptr<CSaveGame> m_pSaveGame;
    std::function<std::time_t()> m_clock = [] { return std::time(nullptr); };
};
