// Start-up benchmark: the real editor (CEditorApp running CEditorDlg), ending at its first paint.
// Timed as a whole process against startup_bare by bench/compare_startup.sh.
#include "editor_app.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>

namespace {

// Ends the process once the first paint has been handled: what follows (closing the dialog,
// saving its placement, tearing Qt down) is no part of start-up, so neither program does it.
class QuitAtFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0; // as the editor's own main: no arguments reach Qt
    QApplication application(qtArgc, argv);
    QuitAtFirstPaint quit;
    application.installEventFilter(&quit);
    CEditorApp theApp;
    theApp.InitInstance();
    return 0;
}
