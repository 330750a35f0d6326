// The editing commands: each changes the grid order, then rebuilds the list and sets its view.
#include "editor_commands.h"

#include "driver_list_text.h"
#include "grid_commands.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>

EditorCommands::EditorCommands(IDriverListView& list, IEditorHost& host) : m_list(list), m_host(host) {}

void EditorCommands::FillDriverList() {
    m_list.ResetContent();
    if (!m_pSaveGame)
        return;
    for (const std::string& line : DriverListLines(*m_pSaveGame))
        m_list.AppendLine(line);
}

void EditorCommands::OnMoveUp() {
    if (!m_pSaveGame)
        return;
    const int top = m_list.GetTopIndex();
    const int s = m_list.GetCurSel();
    if (!MoveUp(m_pSaveGame->GetGridOrder(), s))
        return;
    FillDriverList();
    // The view moves only when the moved line would otherwise leave it at the top.
    m_list.SetTopIndex(std::min(top, s - 1));
    m_list.SetCurSel(s - 1);
}

void EditorCommands::OnMoveDown() {
    if (!m_pSaveGame)
        return;
    const int top = m_list.GetTopIndex();
    const int s = m_list.GetCurSel();
    if (!MoveDown(m_pSaveGame->GetGridOrder(), s))
        return;
    FillDriverList();
    // Always one line further down, so the view follows the driver until it cannot scroll.
    m_list.SetTopIndex(top + 1);
    m_list.SetCurSel(s + 1);
}

void EditorCommands::OnRandomize() {
    RandomizeWithSeed(static_cast<unsigned>(m_clock()));
}

void EditorCommands::RandomizeWithSeed(unsigned seed) {
    if (!m_pSaveGame)
        return;
    std::srand(seed);
    Randomize(m_pSaveGame->GetGridOrder(), [] { return std::rand(); });
    FillDriverList();
}

void EditorCommands::OnReverseOrder() {
    if (!m_pSaveGame)
        return;
    ReverseOrder(m_pSaveGame->GetGridOrder());
    FillDriverList();
}

bool EditorCommands::ReorderGrid(std::span<const int> from) {
    if (!m_pSaveGame || !Reorder(m_pSaveGame->GetGridOrder(), from))
        return false;
    FillDriverList();
    return true;
}

long EditorCommands::OnDriverListDrop(int source, int target) {
    if (!m_pSaveGame)
        return 0;
    const int top = m_list.GetTopIndex();
    if (!DropMove(m_pSaveGame->GetGridOrder(), source, target))
        return 0;
    FillDriverList();
    m_list.SetTopIndex(top);
    return 0;
}

void EditorCommands::OnExit() {
    m_host.EndDialog(IDCANCEL);
}
