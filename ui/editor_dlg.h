// The main editor window: the driver list and eight buttons, wired to the editor's commands.
#pragma once

#include "driver_drag_list_box.h"
#include "dynamic_dialog.h"
#include "editor_prompts.h"

#include <map>
#include <memory>

class CSaveGame;
class EditorCommands;
class QPushButton;

// Built from the template IDD_EDITOR_DIALOG. Starts with an empty list and only Open... and Exit
// enabled; the buttons and the list's drops run the commands, which own the document. Escape and
// the close box end it with IDCANCEL, Enter with the focus off the buttons with IDOK.
class CEditorDlg : public CDynamicDialog {
    Q_OBJECT

public:
    // With no prompts given, the real file dialogs and message boxes are used.
    explicit CEditorDlg(std::unique_ptr<IEditorPrompts> prompts = nullptr, QWidget* parent = nullptr);
    ~CEditorDlg() override;

    CDriverDragListBox& GetDriverList() const { return *m_DriverList; }
    // The push button with this control id, or null.
    QPushButton* GetButton(int controlId) const;
    // The current document, null while none is loaded.
    CSaveGame* GetSaveGame() const;

    // A system-menu command: ids whose value masked with 0xFFF0 is IDM_ABOUTBOX open the About
    // box. False for any other command, which then gets the window system's handling.
    bool OnSysCommand(int commandId);

    void accept() override;
    void reject() override;

public slots:
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnExit();
    void OnMoveUp();
    void OnMoveDown();
    void OnRandomize();
    void OnReverseOrder();
    void OnDriverListDrop(int source, int target);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    class Host;

    void CreateControls();
    void OnInitDialog();
    void ShowAboutBox();
    // Runs a command; an exception is shown in a message box instead of reaching Qt.
    template <class Command> void RunCommand(Command&& command) noexcept;

    std::unique_ptr<IEditorPrompts> m_prompts;
    std::unique_ptr<Host> m_host;
    CDriverDragListBox* m_DriverList = nullptr;
    std::map<int, QPushButton*> m_buttons;
    std::unique_ptr<EditorCommands> m_commands;
    bool m_hasSystemMenuItem = false;
};
