// Start-up benchmark: the real editor (CEditorApp running CEditorDlg), ending at its first paint.
// Timed as a whole process against startup_bare by bench/compare_startup.sh.
#include "editor_app.h"
#include "quit_at_first_paint.h"

#include <QApplication>

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0; // as the editor's own main: no arguments reach Qt
    QApplication application(qtArgc, argv);
    QuitAtFirstPaint quit;
    application.installEventFilter(&quit);
    CEditorApp theApp;
    theApp.InitInstance();
    return 0;
}
