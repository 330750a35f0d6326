// The anchored layout: the arithmetic of a pass, the dialog's controls when it grows, the limits.
#include "ui_test_support.h"

#include "dynamic_layout.h"
#include "editor_dlg.h"
#include "resource.h"

#include <QPushButton>
#include <QTest>

using namespace uitest;

Q_DECLARE_METATYPE(EdgeShares)
Q_DECLARE_METATYPE(EdgeRect)

namespace {

QRect Geometry(const QWidget* widget) {
    return widget->geometry();
}

const int kButtons[] = {IDC_MOVEUP, IDC_MOVEDOWN, IDC_RANDOMIZE, IDC_REVERSE,
                        IDC_OPEN,   IDC_SAVE,     IDC_SAVEAS,    IDC_EXIT};

} // namespace

class DynamicLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_settings = std::make_unique<TempSettings>(); }
    void init() { m_settings->Clear(); }

    void modesGiveEdgeShares_data() {
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<EdgeShares>("shares");
        QTest::newRow("fixed, fixed") << 0 << 0 << EdgeShares{0, 0, 0, 0};
        QTest::newRow("resize, resize") << 1 << 1 << EdgeShares{0, 0, 100, 100};
        QTest::newRow("move, move") << 2 << 2 << EdgeShares{100, 100, 100, 100};
        QTest::newRow("relative, fixed") << 3 << 0 << EdgeShares{50, 0, 50, 0};
        QTest::newRow("unknown mode acts as fixed") << 7 << 1 << EdgeShares{0, 0, 0, 100};
    }

    void modesGiveEdgeShares() {
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(EdgeShares, shares);
        const EdgeShares got =
            SharesFor(static_cast<AnchorMode>(horizontal), static_cast<AnchorMode>(vertical));
        QCOMPARE(got.left, shares.left);
        QCOMPARE(got.top, shares.top);
        QCOMPARE(got.right, shares.right);
        QCOMPARE(got.bottom, shares.bottom);
    }

    // Each product is divided by 100 truncating toward zero, also for a negative growth.
    void placeTruncatesTowardZero_data() {
        QTest::addColumn<EdgeShares>("shares");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<EdgeRect>("expected");
        const EdgeRect ref{10, 20, 110, 70};
        QTest::newRow("move by 100") << EdgeShares{100, 100, 100, 100} << 100 << 40
                                     << EdgeRect{110, 60, 210, 110};
        QTest::newRow("resize by 100") << EdgeShares{0, 0, 100, 100} << 100 << 0 << EdgeRect{10, 20, 210, 70};
        QTest::newRow("half of 3") << EdgeShares{50, 50, 50, 50} << 3 << 3 << EdgeRect{11, 21, 111, 71};
        QTest::newRow("half of -3") << EdgeShares{50, 50, 50, 50} << -3 << -3 << EdgeRect{9, 19, 109, 69};
        QTest::newRow("a third of 10") << EdgeShares{33, 0, 33, 0} << 10 << 10 << EdgeRect{13, 20, 113, 70};
        QTest::newRow("negative share") << EdgeShares{-50, 0, 0, 0} << 5 << 0 << EdgeRect{8, 20, 110, 70};
        QTest::newRow("no growth") << EdgeShares{100, 100, 100, 100} << 0 << 0 << ref;
    }

    void placeTruncatesTowardZero() {
        QFETCH(EdgeShares, shares);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(EdgeRect, expected);
        QVERIFY(PlaceAnchored(EdgeRect{10, 20, 110, 70}, shares, dx, dy) == expected);
    }

    void wideningBy100MovesButtonsAndWidensTheList() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        const QRect list = Geometry(&dialog->GetDriverList());
        std::map<int, QRect> buttons;
        for (const int id : kButtons)
            buttons[id] = Geometry(dialog->GetButton(id));
        const QRect grip = Geometry(dialog->GetLayout().SizeGrip());

        dialog->resize(dialog->width() + 100, dialog->height());
        QCoreApplication::processEvents();

        const QRect wider = Geometry(&dialog->GetDriverList());
        QCOMPARE(wider.topLeft(), list.topLeft());
        QCOMPARE(wider.width(), list.width() + 100);
        QCOMPARE(wider.height(), list.height());
        for (const int id : kButtons)
            QCOMPARE(Geometry(dialog->GetButton(id)), buttons[id].translated(100, 0));
        QCOMPARE(Geometry(dialog->GetLayout().SizeGrip()), grip.translated(100, 0));

        dialog->resize(dialog->width(), dialog->height() + 30);
        QCoreApplication::processEvents();
        QCOMPARE(Geometry(&dialog->GetDriverList()).height(), list.height() + 30);
        QCOMPARE(Geometry(dialog->GetButton(IDC_EXIT)), buttons[IDC_EXIT].translated(100, 30));
    }

    void theDialogNeverShrinksBelowItsDesignedSize() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        const QSize designed = dialog->GetLayout().ReferenceClientSize();
        QCOMPARE(dialog->minimumSize(), designed);
        QCOMPARE(dialog->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        dialog->resize(designed.width() - 50, 20);
        QCOMPARE(dialog->size(), designed);
        dialog->resize(designed.width() * 3, designed.height() * 3);
        QCOMPARE(dialog->size(), designed * 3);
    }

    void theGripSitsInTheBottomRightCorner() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        const QSizeGrip* grip = dialog->GetLayout().SizeGrip();
        QVERIFY(grip != nullptr);
        QVERIFY(grip->isVisible());
        QCOMPARE(grip->geometry().bottomRight(), dialog->rect().bottomRight());
    }

    void afterTheDialogEndsTheLayoutIsOff() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        dialog->done(IDCANCEL);
        QVERIFY(!dialog->GetLayout().IsActive());
        QCOMPARE(dialog->GetLayout().SizeGrip(), nullptr);
        const QRect exit = Geometry(dialog->GetButton(IDC_EXIT));
        dialog->resize(dialog->width() + 40, dialog->height());
        QCoreApplication::processEvents();
        QCOMPARE(Geometry(dialog->GetButton(IDC_EXIT)), exit);
    }

    void aDestroyedControlLosesItsRecord() {
        QWidget window;
        window.resize(300, 200);
        auto* child = new QWidget(&window);
        child->setGeometry(10, 10, 50, 20);
        CDynamicLayout layout(window, 3, 0);
        layout.Begin();
        layout.AddSzControl(child, AnchorMode::Move, AnchorMode::Fixed);
        layout.AddSzControl(child, AnchorMode::Move, AnchorMode::Fixed); // replaces, does not add
        QCOMPARE(layout.ControlCount(), 1);
        delete child;
        window.resize(400, 200);
        layout.Layout();
        QCOMPARE(layout.ControlCount(), 0);
    }

    // A control registered with immediate placement while the window is already larger than its
    // reference size is placed for that growth at once.
    void registrationPlacesAtOnceForTheCurrentGrowth() {
        QWidget window;
        window.resize(300, 200);
        auto* child = new QWidget(&window);
        child->setGeometry(10, 10, 50, 20);
        CDynamicLayout layout(window, 3, 0);
        layout.Begin();
        window.resize(340, 260);
        layout.AddSzControl(child, AnchorMode::Move, AnchorMode::Resize, true);
        QCOMPARE(child->geometry(), QRect(50, 10, 50, 80));
    }

private:
    std::unique_ptr<TempSettings> m_settings;
};

QTEST_MAIN(DynamicLayoutTest)
#include "dynamic_layout_test.moc"
