// The application object: names the settings' home and runs the main dialog.
#pragma once

// Exactly one exists, in main. It reads no command-line arguments and no start-up file.
class CEditorApp {
public:
    // Sets the organisation "Quorlex7 App" and the application name "KelvaneSaveGameEditor", under
    // which the window placement is kept, runs the main dialog modally and returns when it ends.
    // Returns false: the program ends when the dialog does.
    bool InitInstance();
};
