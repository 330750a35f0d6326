// Start-up benchmark baseline: a bare Qt dialog, shown modally and ended at its first paint.
// With --button it holds one OK button, so that its first paint also starts Qt's fonts.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPushButton>

#include <cstdlib>
#include <cstring>

namespace {

// Ends the process once the first paint has been handled, skipping the shutdown as the editor
// benchmark does.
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
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QuitAtFirstPaint quit;
    application.installEventFilter(&quit);
    QDialog dialog;
    dialog.resize(320, 400);
    if (argc > 1 && std::strcmp(argv[1], "--button") == 0)
        (new QPushButton(QStringLiteral("OK"), &dialog))->move(120, 360);
    dialog.exec();
    return 0;
}
