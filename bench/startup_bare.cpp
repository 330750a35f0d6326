// Start-up benchmark baseline: a bare Qt dialog, shown modally and ended at its first paint.
// With --button it holds one OK button, so that its first paint also starts Qt's fonts.
#include "quit_at_first_paint.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <cstring>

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
