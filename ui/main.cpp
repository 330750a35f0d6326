// Entry point of the editor.
#include "editor_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Only the program's name reaches Qt: the editor takes no command-line arguments.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    CEditorApp theApp;
    theApp.InitInstance();
    return 0;
}
