// Start-up benchmark baseline: a bare Qt dialog, shown modally and ended at its first paint.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>

namespace {

class QuitAtFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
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
    dialog.exec();
    return 0;
}
