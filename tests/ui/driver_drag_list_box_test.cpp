// Dragging lines of the driver list with real mouse events: what is reported, and what the dialog does.
#include "ui_test_support.h"

#include "driver_drag_list_box.h"
#include "editor_dlg.h"

#include <QSignalSpy>
#include <QTest>

using namespace uitest;

namespace {

// A shown list of `lines` lines, about six of them visible.
std::unique_ptr<CDriverDragListBox> MakeList(int lines) {
    auto list = std::make_unique<CDriverDragListBox>();
    for (int i = 0; i < lines; ++i)
        list->AppendLine("line " + std::to_string(i));
    list->resize(200, list->sizeHintForRow(0) * 6 + 2 * list->frameWidth());
    list->show();
    if (!QTest::qWaitForWindowExposed(list.get()))
        qWarning("the list was not exposed");
    return list;
}

QPoint CentreOf(CDriverDragListBox& list, int line) {
    return list.visualItemRect(list.item(line)).center();
}

// Press on `from`, move in steps to `to`, release there.
void Drag(CDriverDragListBox& list, QPoint from, QPoint to) {
    QWidget* viewport = list.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

} // namespace

class DriverDragListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_settings = std::make_unique<TempSettings>(); }

    void reportsSourceAndTargetWithoutMovingLines_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("down onto a line") << 1 << 4;
        QTest::newRow("up onto a line") << 4 << 0;
        QTest::newRow("onto itself") << 2 << 2;
        QTest::newRow("onto the line below") << 2 << 3;
    }

    void reportsSourceAndTargetWithoutMovingLines() {
        QFETCH(int, source);
        QFETCH(int, target);
        auto list = MakeList(6);
        const QStringList before = Lines(*list);
        QSignalSpy drops(list.get(), &CDriverDragListBox::driverListDrop);
        Drag(*list, CentreOf(*list, source), CentreOf(*list, target));
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops.first().at(0).toInt(), source);
        QCOMPARE(drops.first().at(1).toInt(), target);
        QCOMPARE(Lines(*list), before);
        QVERIFY(!list->IsDragging());
        QCOMPARE(list->GetInsertIndex(), -1);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void dropBelowTheLastLineReportsNoLine() {
        auto list = MakeList(3);
        QSignalSpy drops(list.get(), &CDriverDragListBox::driverListDrop);
        const QPoint empty(20, list->visualItemRect(list->item(2)).bottom() + 10);
        QVERIFY(list->viewport()->rect().contains(empty));
        Drag(*list, CentreOf(*list, 0), empty);
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops.first().at(1).toInt(), -1);
    }

    void dropJustBelowOrAboveTheListScrollsOneLineAndReportsNoLine() {
        auto list = MakeList(20);
        list->SetTopIndex(5);
        QSignalSpy drops(list.get(), &CDriverDragListBox::driverListDrop);
        const int below = list->viewport()->height() + 1;
        Drag(*list, CentreOf(*list, 6), QPoint(20, below));
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops.first().at(1).toInt(), -1);
        QCOMPARE(list->GetTopIndex(), 6);
        Drag(*list, CentreOf(*list, 7), QPoint(20, -2));
        QCOMPARE(drops.size(), 2);
        QCOMPARE(drops.at(1).at(1).toInt(), -1);
        QCOMPARE(list->GetTopIndex(), 5);
    }

    void dropBesideTheListNeitherScrollsNorHitsALine() {
        auto list = MakeList(20);
        list->SetTopIndex(5);
        QSignalSpy drops(list.get(), &CDriverDragListBox::driverListDrop);
        Drag(*list, CentreOf(*list, 6), QPoint(list->viewport()->width() + 30, 10));
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops.first().at(1).toInt(), -1);
        QCOMPARE(list->GetTopIndex(), 5);
    }

    void theGuideFollowsTheCursorWhileTheMouseIsGrabbed() {
        auto list = MakeList(6);
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, CentreOf(*list, 1));
        QVERIFY(list->IsDragging());
        QCOMPARE(QWidget::mouseGrabber(), viewport);
        QCOMPARE(list->GetCurSel(), 1);
        QTest::mouseMove(viewport, CentreOf(*list, 3));
        QCOMPARE(list->GetInsertIndex(), 3);
        QTest::mouseMove(viewport, CentreOf(*list, 4));
        QCOMPARE(list->GetInsertIndex(), 4);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, CentreOf(*list, 4));
        QCOMPARE(list->GetInsertIndex(), -1);
    }

    void heldBelowTheListItScrolls() {
        auto list = MakeList(20);
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, CentreOf(*list, 2));
        QTest::mouseMove(viewport, QPoint(20, viewport->height() + 2));
        QTRY_VERIFY_WITH_TIMEOUT(list->GetTopIndex() >= 2, 3000);
        list->CancelDrag();
    }

    void escapeOrLosingFocusCancelsWithoutAReport_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("focus lost") << false;
    }

    void escapeOrLosingFocusCancelsWithoutAReport() {
        QFETCH(bool, escape);
        auto list = MakeList(6);
        QWidget other;
        other.show();
        QSignalSpy drops(list.get(), &CDriverDragListBox::driverListDrop);
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, CentreOf(*list, 1));
        QTest::mouseMove(viewport, CentreOf(*list, 3));
        if (escape) {
            QTest::keyClick(list.get(), Qt::Key_Escape);
        } else {
            other.activateWindow();
            other.setFocus();
            QCoreApplication::processEvents();
            QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(list.get(), &lost);
        }
        QVERIFY(!list->IsDragging());
        QCOMPARE(list->GetInsertIndex(), -1);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, CentreOf(*list, 3));
        QCOMPARE(drops.size(), 0);
    }

    // In the dialog the drop moves the driver, and the list is rebuilt before the drag handling
    // goes on: a slot connected after the dialog's already sees the new lines.
    void inTheDialogADropMovesTheDriver_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::newRow("line 2 onto line 5") << 2 << 5 << std::vector<int>{1, 2, 4, 5, 3, 6};
        QTest::newRow("line 5 onto line 2") << 5 << 2 << std::vector<int>{1, 2, 6, 3, 4, 5};
        QTest::newRow("line 2 onto the closing line") << 2 << 6 << std::vector<int>{1, 2, 4, 5, 6, 3};
        QTest::newRow("line 2 onto itself") << 2 << 2 << std::vector<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("closing line onto line 0") << 6 << 0 << std::vector<int>{1, 2, 3, 4, 5, 6};
    }

    void inTheDialogADropMovesTheDriver() {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(std::vector<int>, numbers);
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "drag.svg", 6));
        CDriverDragListBox& list = dialog->GetDriverList();
        std::vector<int> seenAtDrop;
        connect(
            &list, &CDriverDragListBox::driverListDrop, this, [&] { seenAtDrop = NumbersShown(list); },
            Qt::DirectConnection);
        Drag(list, CentreOf(list, source), CentreOf(list, target));
        QCOMPARE(NumbersShown(list), numbers);
        QCOMPARE(seenAtDrop, numbers);
        QCOMPARE(list.count(), 7);
        // A press selects the line; a drop that moved something rebuilt the list without selection.
        QCOMPARE(list.GetCurSel(), source == target || source == 6 ? source : -1);
    }

    void inTheDialogADropBelowTheLinesChangesNothing() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "below.svg", 3));
        CDriverDragListBox& list = dialog->GetDriverList();
        const QPoint empty(20, list.visualItemRect(list.item(3)).bottom() + 10);
        Drag(list, CentreOf(list, 1), empty);
        QCOMPARE(NumbersShown(list), (std::vector<int>{1, 2, 3}));
        QCOMPARE(list.GetCurSel(), 1);
    }

private:
    std::unique_ptr<TempSettings> m_settings;
    QTemporaryDir m_files;
};

QTEST_MAIN(DriverDragListBoxTest)
#include "driver_drag_list_box_test.moc"
