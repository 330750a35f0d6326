// The main dialog: start state, controls from the template, commands through the buttons, keys.
#include "ui_test_support.h"

#include "dialog_template.h"
#include "dialog_units.h"
#include "editor_dlg.h"
#include "editor_messages.h"
#include "resource.h"
#include "save_builder.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <stdexcept>

using namespace uitest;

namespace {

// The buttons that only work with a document loaded: every one of them is disabled at start and
// after a failed open, and enabled after a successful one, so several tests loop over this array.
const int kDocumentButtons[] = {IDC_SAVE, IDC_SAVEAS, IDC_MOVEDOWN, IDC_MOVEUP, IDC_RANDOMIZE, IDC_REVERSE};

// Both ends are included, so Range(1, 30) holds the 30 values 1 to 30; the randomize test compares
// the sorted driver numbers against it.
std::vector<int> Range(int first, int last) {
    std::vector<int> values(static_cast<std::size_t>(last - first + 1));
    std::iota(values.begin(), values.end(), first);
    return values;
}

// Prompts whose open-file dialog fails with an exception.
class ThrowingPrompts : public FakePrompts {
public:
    // Throws instead of answering, so clicking Open fails inside the dialog's command and the test
    // can check that the exception's text comes out as a message.
    std::optional<std::filesystem::path> AskOpenPath() override {
        throw std::runtime_error("no file dialog today");
    }
};

} // namespace

class EditorDlgTest : public QObject {
    Q_OBJECT

private slots:
    // One temporary settings folder serves the whole run, so no dialog touches the user's real
    // settings; init empties it before each test so a placement stored by one test cannot move the
    // window of the next.
    void initTestCase() { m_settings = std::make_unique<TempSettings>(); }
    void init() { m_settings->Clear(); }

    void startsEmptyWithOnlyOpenAndExitEnabled() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Kelvane Save Game Editor v1.3"));
        QCOMPARE(dialog->GetDriverList().count(), 0);
        QVERIFY(dialog->GetDriverList().isEnabled());
        QVERIFY(dialog->GetButton(IDC_OPEN)->isEnabled());
        QVERIFY(dialog->GetButton(IDC_EXIT)->isEnabled());
        // QVERIFY2 reports the button id, so a failure names which document button was wrongly
        // enabled.
        for (const int id : kDocumentButtons)
            QVERIFY2(!dialog->GetButton(id)->isEnabled(), qPrintable(QString::number(id)));
        QCOMPARE(dialog->GetSaveGame(), nullptr);
        // Keyboard focus starts in the driver list, not on a button.
        QCOMPARE(QApplication::focusWidget(), &dialog->GetDriverList());
        QVERIFY(!dialog->windowIcon().isNull());
    }

    // Each control is compared against its template rectangle shifted by the growth of the shown
    // window over its designed size: the list keeps its left and top edges and follows the growth
    // with its right and bottom (shares 0, 0, 100, 100), while every button moves by the full dx
    // and dy on all four edges, keeping its size.
    void controlsHaveTemplateTextsAndPlaces() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        const DialogBaseUnits units = BaseUnitsOf(dialog->font());
        const QSize designed = TemplateClientSize(kEditorDialogTemplate, units);
        QCOMPARE(dialog->GetLayout().ReferenceClientSize(), designed);
        const int dx = dialog->width() - designed.width();
        const int dy = dialog->height() - designed.height();
        for (const DialogControl& control : kEditorDialogTemplate.controls) {
            const QRect r = TemplateControlRect(control, units);
            const EdgeRect reference{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
            QWidget* widget = control.id == IDC_DRIVERLIST ? static_cast<QWidget*>(&dialog->GetDriverList())
                                                           : dialog->GetButton(control.id);
            QVERIFY(widget != nullptr);
            const bool list = control.kind == ControlKind::ListBox;
            const EdgeRect expected = PlaceAnchored(
                reference, list ? EdgeShares{0, 0, 100, 100} : EdgeShares{100, 100, 100, 100}, dx, dy);
            const QRect g = widget->geometry();
            QCOMPARE((EdgeRect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()}), expected);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(button->text(), QString::fromLatin1(control.text));
                // No button is the default, so Enter goes to the focused control: in the list it
                // ends the dialog with IDOK, on a button it presses that button.
                QVERIFY(!button->isDefault());
            }
        }
    }

    void tabOrderFollowsTheTemplate() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        // A file is opened first because disabled buttons take no focus; only with a document
        // loaded does Tab visit all eight buttons.
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "tab.svg", 3));
        dialog->GetDriverList().setFocus();
        const int expected[] = {IDC_EXIT, IDC_REVERSE,   IDC_SAVEAS,   IDC_SAVE,
                                IDC_OPEN, IDC_RANDOMIZE, IDC_MOVEDOWN, IDC_MOVEUP};
        for (const int id : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog->GetButton(id));
        }
        // After the last button in the template order, Tab wraps back to the driver list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &dialog->GetDriverList());
    }

    void openShowsTheGridAndEnablesEverything() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "five.svg", 5));
        const QStringList lines = Lines(dialog->GetDriverList());
        // Five drivers give six lines: one per driver and the closing end-of-list line, which
        // NumbersShown skips because it ends in no bracketed number.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.first(), QStringLiteral(" 1 - First0 Last0 (1)"));
        QCOMPARE(lines.last(), QStringLiteral("--- end of list ---"));
        QCOMPARE(dialog->GetDriverList().GetCurSel(), -1);
        QCOMPARE(dialog->GetDriverList().GetTopIndex(), 0);
        for (const int id : kDocumentButtons)
            QVERIFY(dialog->GetButton(id)->isEnabled());
        QVERIFY(prompts->messages.empty());
    }

    // A failed open after a good one drops the loaded document: the list is emptied, GetSaveGame
    // is null, the document buttons go back to disabled and only Open stays usable for another
    // try.
    void failedOpenAfterSuccessEmptiesTheList() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "good.svg", 4));
        const auto bad = std::filesystem::path(m_files.path().toStdString()) / "bad.svg";
        fixtures::WriteFile(bad, fixtures::Text("this is no save game at all"));
        OpenThroughButton(*dialog, *prompts, bad);
        QVERIFY(!prompts->messages.empty());
        QCOMPARE(prompts->messages.back(), std::string(kCouldNotOpenMessage));
        QCOMPARE(dialog->GetDriverList().count(), 0);
        QCOMPARE(dialog->GetSaveGame(), nullptr);
        for (const int id : kDocumentButtons)
            QVERIFY(!dialog->GetButton(id)->isEnabled());
        QVERIFY(dialog->GetButton(IDC_OPEN)->isEnabled());
    }

    // Four drivers give five lines; a cancelled Open must leave both the list and the selected
    // line as they were.
    void cancelledOpenKeepsDocumentAndSelection() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "keep.svg", 4));
        dialog->GetDriverList().SetCurSel(2);
        QTest::mouseClick(dialog->GetButton(IDC_OPEN), Qt::LeftButton); // no answer queued: cancelled
        QCOMPARE(dialog->GetDriverList().count(), 5);
        QCOMPARE(dialog->GetDriverList().GetCurSel(), 2);
        QVERIFY(dialog->GetButton(IDC_SAVE)->isEnabled());
    }

    void editingButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("selected");
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("selectedAfter");
        const std::vector<int> same{1, 2, 3, 4, 5};
        QTest::newRow("move up from line 2") << IDC_MOVEUP << 2 << std::vector<int>{1, 3, 2, 4, 5} << 1;
        QTest::newRow("move up from line 0") << IDC_MOVEUP << 0 << same << 0;
        QTest::newRow("move up from closing line") << IDC_MOVEUP << 5 << same << 5;
        QTest::newRow("move up with nothing selected") << IDC_MOVEUP << -1 << same << -1;
        QTest::newRow("move down from line 2") << IDC_MOVEDOWN << 2 << std::vector<int>{1, 2, 4, 3, 5} << 3;
        QTest::newRow("move down from last driver") << IDC_MOVEDOWN << 4 << same << 4;
        QTest::newRow("move down from closing line") << IDC_MOVEDOWN << 5 << same << 5;
        // Reverse works on the whole list whatever is selected, and clears the selection
        // afterwards.
        QTest::newRow("reverse") << IDC_REVERSE << 1 << std::vector<int>{5, 4, 3, 2, 1} << -1;
    }

    // Each row opens a fresh five-driver file; the count staying at 6 shows that no line was added
    // or lost, and the top index staying 0 shows that the short list never scrolls.
    void editingButtons() {
        QFETCH(int, button);
        QFETCH(int, selected);
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, selectedAfter);
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "edit.svg", 5));
        dialog->GetDriverList().SetCurSel(selected);
        QTest::mouseClick(dialog->GetButton(button), Qt::LeftButton);
        QCOMPARE(NumbersShown(dialog->GetDriverList()), numbers);
        QCOMPARE(dialog->GetDriverList().count(), 6);
        QCOMPARE(dialog->GetDriverList().GetCurSel(), selectedAfter);
        QCOMPARE(dialog->GetDriverList().GetTopIndex(), 0);
    }

    void randomizeKeepsTheDriversAndClearsTheSelection() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "shuffle.svg", 30));
        dialog->GetDriverList().SetTopIndex(5);
        dialog->GetDriverList().SetCurSel(8);
        QTest::mouseClick(dialog->GetButton(IDC_RANDOMIZE), Qt::LeftButton);
        std::vector<int> numbers = NumbersShown(dialog->GetDriverList());
        // Sorting removes the random order, so the comparison only checks that the same thirty
        // drivers are still there.
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, Range(1, 30));
        QCOMPARE(dialog->GetDriverList().GetCurSel(), -1);
        QCOMPARE(dialog->GetDriverList().GetTopIndex(), 0);
    }

    // With more lines than fit, Move Up scrolls only when the moved line would leave the view at
    // its top, and Move Down always moves the view one line down.
    void moveButtonsScrollTheView() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "long.svg", 40));
        CDriverDragListBox& list = dialog->GetDriverList();
        list.SetTopIndex(10);
        QCOMPARE(list.GetTopIndex(), 10);
        list.SetCurSel(12);
        QTest::mouseClick(dialog->GetButton(IDC_MOVEUP), Qt::LeftButton);
        QCOMPARE(list.GetCurSel(), 11);
        QCOMPARE(list.GetTopIndex(), 10);
        list.SetCurSel(10);
        QTest::mouseClick(dialog->GetButton(IDC_MOVEUP), Qt::LeftButton);
        QCOMPARE(list.GetCurSel(), 9);
        QCOMPARE(list.GetTopIndex(), 9);
        QTest::mouseClick(dialog->GetButton(IDC_MOVEDOWN), Qt::LeftButton);
        QCOMPARE(list.GetCurSel(), 10);
        QCOMPARE(list.GetTopIndex(), 10);
    }

    void saveWritesTheNewOrderAndSaveAsAsksBeforeOverwriting() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        const auto path = WriteSimpleSave(m_files, "saved.svg", 4);
        const auto other = WriteSimpleSave(m_files, "other.svg", 2);
        OpenThroughButton(*dialog, *prompts, path);
        QTest::mouseClick(dialog->GetButton(IDC_REVERSE), Qt::LeftButton);
        // Save writes straight back to the opened path, asking nothing and showing no message.
        QTest::mouseClick(dialog->GetButton(IDC_SAVE), Qt::LeftButton);
        QVERIFY(prompts->messages.empty());

        // Save As picks the existing other.svg and the prompts answer No, so exactly one overwrite
        // question is asked and the file keeps its two-driver content byte for byte.
        prompts->saveAnswers.push_back(other);
        prompts->answerYes = false;
        QTest::mouseClick(dialog->GetButton(IDC_SAVEAS), Qt::LeftButton);
        QCOMPARE(prompts->questions, std::vector<std::string>{kOverwriteQuestion});
        QCOMPARE(fixtures::ReadFile(other), fixtures::SimpleSave(2));

        FakePrompts* reopened = nullptr;
        // A second dialog reopens the first file and shows 4, 3, 2, 1, proving that Save wrote the
        // reversed order to disk.
        auto second = MakeShownDialog(reopened);
        OpenThroughButton(*second, *reopened, path);
        QCOMPARE(NumbersShown(second->GetDriverList()), (std::vector<int>{4, 3, 2, 1}));
    }

    // Only Enter in the list ends the dialog with IDOK; the Exit button, Escape, Space on Exit and
    // the close box all give IDCANCEL.
    void dialogEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Exit button") << "exit" << IDCANCEL;
        QTest::newRow("Escape") << "escape" << IDCANCEL;
        QTest::newRow("Enter in the list") << "enter" << IDOK;
        QTest::newRow("Space on Exit") << "space" << IDCANCEL;
        QTest::newRow("close box") << "close" << IDCANCEL;
    }

    void dialogEnds() {
        QFETCH(QString, how);
        QFETCH(int, result);
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        if (how == "exit") {
            QTest::mouseClick(dialog->GetButton(IDC_EXIT), Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(&dialog->GetDriverList(), Qt::Key_Escape);
        } else if (how == "enter") {
            QTest::keyClick(&dialog->GetDriverList(), Qt::Key_Return);
        } else if (how == "space") {
            dialog->GetButton(IDC_EXIT)->setFocus();
            QTest::keyClick(dialog->GetButton(IDC_EXIT), Qt::Key_Space);
        } else {
            // The "close" row goes through close(), as the window's close box would.
            dialog->close();
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), result);
    }

    void enterOnAButtonPressesThatButton() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        const auto path = WriteSimpleSave(m_files, "enter.svg", 3);
        prompts->openAnswers.push_back(path);
        dialog->GetButton(IDC_OPEN)->setFocus();
        // Enter on the focused Open button presses Open instead of ending the dialog: the dialog
        // stays visible and the queued three-driver file fills four lines.
        QTest::keyClick(dialog->GetButton(IDC_OPEN), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->GetDriverList().count(), 4);
    }

    void arrowsMoveTheSelectionInTheList() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        OpenThroughButton(*dialog, *prompts, WriteSimpleSave(m_files, "arrows.svg", 5));
        CDriverDragListBox& list = dialog->GetDriverList();
        list.setFocus();
        list.SetCurSel(0);
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.GetCurSel(), 2);
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.GetCurSel(), 1);
        // End selects index 5, the closing line, so that line can be reached with the keyboard.
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(list.GetCurSel(), 5);
    }

    void anExceptionInACommandIsShownNotThrown() {
        auto prompts = std::make_unique<ThrowingPrompts>();
        // The raw pointer is taken before the prompts are moved into the dialog, which then owns
        // them.
        ThrowingPrompts* fake = prompts.get();
        // The dialog is built directly and never shown; a click still runs the Open command.
        CEditorDlg dialog(std::move(prompts));
        QTest::mouseClick(dialog.GetButton(IDC_OPEN), Qt::LeftButton);
        // Exactly one message carries the exception's own text, and the list stays empty.
        QCOMPARE(fake->messages, std::vector<std::string>{"no file dialog today"});
        QCOMPARE(dialog.GetDriverList().count(), 0);
    }

private:
    std::unique_ptr<TempSettings> m_settings;
    // Holds the save files written by every test in this class; WriteSimpleSave puts each file
    // here by name.
    QTemporaryDir m_files;
};

QTEST_MAIN(EditorDlgTest)
#include "editor_dlg_test.moc"
