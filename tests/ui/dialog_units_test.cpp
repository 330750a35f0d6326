// Dialog units to pixels, and the templates held as data.
#include "dialog_template.h"
#include "dialog_units.h"
#include "resource.h"
#include "resource_strings.h"

#include <QApplication>
#include <QTest>

class DialogUnitsTest : public QObject {
    Q_OBJECT

private slots:
    void mulDivRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << 8 << 6 << 4 << 12;
        QTest::newRow("half up") << 7 << 6 << 4 << 11;
        QTest::newRow("below half") << 119 << 13 << 8 << 193;
        QTest::newRow("negative half") << -7 << 6 << 4 << -11;
        QTest::newRow("negative divisor") << 7 << 6 << -4 << -11;
        QTest::newRow("large product") << 2000000000 << 3 << 4 << 1500000000;
        QTest::newRow("divide by zero") << 5 << 5 << 0 << 0;
    }

    void mulDivRoundsHalvesAwayFromZero() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        QCOMPARE(MulDiv(a, b, c), expected);
    }

    // With the classic base units 6 x 13 the main dialog is 375 x 275 pixels.
    void theMainTemplateInPixels() {
        const DialogBaseUnits units{6, 13};
        QCOMPARE(TemplateClientSize(kEditorDialogTemplate, units), QSize(375, 275));
        QCOMPARE(TemplateControlRect(*FindControl(kEditorDialogTemplate, IDC_DRIVERLIST), units),
                 QRect(11, 11, 353, 193));
        QCOMPARE(TemplateControlRect(*FindControl(kEditorDialogTemplate, IDC_EXIT), units),
                 QRect(281, 241, 84, 23));
        QCOMPARE(TemplateControlRect(*FindControl(kEditorDialogTemplate, IDC_MOVEUP), units),
                 QRect(11, 213, 84, 23));
    }

    void theTemplatesHoldTheControlsInTabOrder() {
        const int ids[] = {IDC_DRIVERLIST, IDC_EXIT,      IDC_REVERSE,  IDC_SAVEAS, IDC_SAVE,
                           IDC_OPEN,       IDC_RANDOMIZE, IDC_MOVEDOWN, IDC_MOVEUP};
        QCOMPARE(kEditorDialogTemplate.controls.size(), std::size(ids));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            QCOMPARE(kEditorDialogTemplate.controls[i].id, ids[i]);
        QCOMPARE(kEditorDialogTemplate.style, 0x92CE0048u);
        QCOMPARE(kEditorDialogTemplate.cx, 250);
        QCOMPARE(kEditorDialogTemplate.cy, 169);
        QCOMPARE(QString::fromLatin1(kEditorDialogTemplate.caption),
                 QStringLiteral("Kelvane Save Game Editor v1.3"));
        for (const DialogControl& control : kEditorDialogTemplate.controls)
            QVERIFY((control.style & kButtonDefPushButton) == 0 || control.kind == ControlKind::ListBox);
        QCOMPARE(kAboutDialogTemplate.cx, 235);
        QCOMPARE(kAboutDialogTemplate.cy, 55);
        QCOMPARE(FindControl(kAboutDialogTemplate, IDOK)->style & kButtonDefPushButton, kButtonDefPushButton);
        QCOMPARE(FindControl(kEditorDialogTemplate, 4242), nullptr);
    }

    void theStringTableHasTheAboutItem() {
        QCOMPARE(QString::fromLatin1(LoadResourceString(IDS_ABOUTBOX)),
                 QStringLiteral("&About KelvaneSaveGameEditor..."));
        QCOMPARE(QString::fromLatin1(LoadResourceString(IDS_ABOUTBOX + 1)), QString());
    }

    void baseUnitsComeFromTheFont() {
        const DialogBaseUnits units = BaseUnitsOf(TemplateFont(kEditorDialogTemplate));
        QVERIFY(units.cx >= 4 && units.cx <= 10);
        QVERIFY(units.cy >= 10 && units.cy <= 20);
    }
};

QTEST_MAIN(DialogUnitsTest)
#include "dialog_units_test.moc"
