// Opens a save file in the editor's main dialog and writes a picture of the window to a PNG.
// Usage: editor_screenshot <out.png> [save file]; without a save file (or when it does not exist)
// a 20-driver file from the fixture builder is shown. Settings go to a temporary folder, so the
// picture always shows the first-start size and the user's own settings stay untouched.
#include "ui_test_support.h"

#include "editor_dlg.h"
#include "resource.h"

#include <QApplication>
#include <QTest>

#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: editor_screenshot <out.png> [save file]\n";
        return 2;
    }
    uitest::TempSettings settings;
    QTemporaryDir files;
    std::filesystem::path save = argc == 3 ? std::filesystem::path(argv[2]) : std::filesystem::path();
    if (save.empty() || !std::filesystem::exists(save))
        save = uitest::WriteSimpleSave(files, "grid-example.svg", 20);

    uitest::FakePrompts* prompts = nullptr;
    auto dialog = uitest::MakeShownDialog(prompts);
    uitest::OpenThroughButton(*dialog, *prompts, save);
    if (!prompts->messages.empty()) {
        std::cerr << "editor_screenshot: " << prompts->messages.back() << '\n';
        return 1;
    }
    dialog->GetDriverList().SetCurSel(2);
    dialog->GetDriverList().setFocus();
    QTest::qWait(200);
    if (!dialog->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "editor_screenshot: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
