// The About box and the ways to open it.
#include "ui_test_support.h"

#include "about_dlg.h"
#include "editor_dlg.h"
#include "resource.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace uitest;

namespace {

// Closes the next modal dialog that opens and remembers its caption.
class ModalWatcher {
public:
    ModalWatcher() {
        QTimer::singleShot(0, [this] { Close(); });
    }
    QString caption;

private:
    void Close() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            caption = modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->accept();
            return;
        }
        QTimer::singleShot(10, [this] { Close(); });
    }
};

} // namespace

class AboutDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_settings = std::make_unique<TempSettings>(); }

    void showsIconVersionAndDefaultOk() {
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About KelvaneSaveGameEditor"));
        QStringList texts;
        bool hasIcon = false;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            hasIcon = hasIcon || !label->pixmap().isNull();
            if (!label->text().isEmpty())
                texts << label->text();
        }
        QVERIFY(hasIcon);
        QVERIFY(texts.contains(QStringLiteral("KelvaneSaveGameEditor Version 1.0")));
        QCOMPARE(texts.size(), 2);
        const auto buttons = about.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("OK"));
        QVERIFY(buttons.first()->isDefault());
        about.show();
        QTest::keyClick(&about, Qt::Key_Return);
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    // The command id is masked with 0xFFF0, so 0x10 to 0x1F all mean About; the window system's
    // own commands are left to it.
    void everySystemCommandFrom0x10To0x1FOpensIt() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        for (int id = 0x10; id <= 0x1F; ++id) {
            ModalWatcher watcher;
            QVERIFY(dialog->OnSysCommand(id));
            QCOMPARE(watcher.caption, QStringLiteral("About KelvaneSaveGameEditor"));
        }
        for (const int id : {0x00, 0x20, 0xF060, 0xF120})
            QVERIFY(!dialog->OnSysCommand(id));
    }

    void contextMenuOffersTheAboutItem() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("&About KelvaneSaveGameEditor..."));
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(dialog.get(), &event);
    }

private:
    std::unique_ptr<TempSettings> m_settings;
};

QTEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
