// Window placement memory: what a close stores, what a start restores, and the first start.
#include "ui_test_support.h"

#include "dialog_template.h"
#include "dialog_units.h"
#include "editor_dlg.h"
#include "resource.h"
#include "window_placement.h"

#include <QScreen>
#include <QSettings>
#include <QTest>

using namespace uitest;

namespace {

// The section that PlacementSection gives for IDD_EDITOR_DIALOG, as the first test checks.
const QString kSection = QStringLiteral("WindowPositions/ID=0x00000066");

// The fields run left, right, top, bottom, unlike EdgeRect's left, top, right, bottom, so Store's
// brace lists follow this order.
struct Stored {
    int valid, left, right, top, bottom, visibility, state;
};

void Store(const Stored& s) {
    QSettings settings;
    settings.beginGroup(kSection);
    settings.setValue("(valid)", s.valid);
    settings.setValue("Left", s.left);
    settings.setValue("Right", s.right);
    settings.setValue("Top", s.top);
    settings.setValue("Bottom", s.bottom);
    settings.setValue("Visibility", s.visibility);
    settings.setValue("State", s.state);
}

// -12345 stands for a missing entry, so a value that was never written cannot pass as a stored 0
// or -1.
int Read(const QString& name) {
    QSettings settings;
    return settings.value(kSection + "/" + name, -12345).toInt();
}

// The window's outer rectangle, right and bottom exclusive.
EdgeRect Outer(const QWidget& window) {
    const QRect f = window.frameGeometry();
    return {f.x(), f.y(), f.x() + f.width(), f.y() + f.height()};
}

QSize DesignedOuterSize(const CEditorDlg& dialog) {
    // The smallest outer size: the designed client size plus the window frame.
    return dialog.GetLayout().ReferenceClientSize() + FrameSize(dialog);
}

// Records each write and fails the one with the given index.
class RecordingProfile : public IProfile {
public:
    explicit RecordingProfile(int failAt) : m_failAt(failAt) {}
    int GetProfileInt(const QString&, const QString&, int defaultValue) override { return defaultValue; }
    bool WriteProfileInt(const QString& section, const QString& entry, int value) override {
        if (static_cast<int>(writes.size()) == m_failAt)
            return false;
        writes.push_back(section + ":" + entry + "=" + QString::number(value));
        return true;
    }
    std::vector<QString> writes;

private:
    int m_failAt;
};

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_settings = std::make_unique<TempSettings>(); }
    void init() { m_settings->Clear(); }

    void sectionNameHasEightLowerCaseHexDigits() {
        QCOMPARE(PlacementSection(IDD_EDITOR_DIALOG), kSection);
        QCOMPARE(PlacementSection(0xABCDE), QStringLiteral("WindowPositions/ID=0x000abcde"));
    }

    void aNormalCloseStoresTheRectangleHiddenAndNormal() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        dialog->move(40, 30);
        dialog->resize(dialog->width() + 20, dialog->height() + 10);
        // Processing events first lets frameGeometry report the move and resize before it is
        // recorded.
        QCoreApplication::processEvents();
        const EdgeRect outer = Outer(*dialog);
        dialog->done(IDCANCEL);
        QCOMPARE(Read("(valid)"), 1);
        QCOMPARE(Read("Left"), outer.left);
        QCOMPARE(Read("Right"), outer.right);
        QCOMPARE(Read("Top"), outer.top);
        QCOMPARE(Read("Bottom"), outer.bottom);
        // A normal window stores State -1, and Visibility 0 because the dialog is hidden once
        // done.
        QCOMPARE(Read("State"), -1);
        QCOMPARE(Read("Visibility"), 0);
    }

    void theNextStartComesBackWhereTheLastEnded() {
        EdgeRect outer;
        {
            FakePrompts* prompts = nullptr;
            auto first = MakeShownDialog(prompts);
            first->move(70, 45);
            first->resize(first->width() + 33, first->height() + 17);
            QCoreApplication::processEvents();
            outer = Outer(*first);
            first->done(IDCANCEL);
        }
        FakePrompts* prompts = nullptr;
        auto second = MakeDialog(prompts);
        QVERIFY(Outer(*second) == outer);
        QVERIFY(!second->isMaximized() && !second->isMinimized());
    }

    // Values go out as "(valid)" 0 first and 1 last; a failing write stops the store, so an
    // incomplete set is never marked valid.
    void writeOrderAndStopAtTheFirstFailure() {
        // EdgeRect{1, 2, 3, 4} is left 1, top 2, right 3, bottom 4, so the writes read Left=1,
        // Right=3, Top=2, Bottom=4.
        const WindowPlacementValues values{EdgeRect{1, 2, 3, 4}, 0, -1};
        const QStringList order = {"(valid)=0", "Left=1",       "Right=3",  "Top=2",
                                   "Bottom=4",  "Visibility=0", "State=-1", "(valid)=1"};
        // failAt runs from 0 to 8: each run records exactly failAt writes in order, and only the
        // run with no failure reports success.
        for (int failAt = 0; failAt <= order.size(); ++failAt) {
            RecordingProfile profile(failAt);
            const bool ok = WritePlacement(profile, kSection, values);
            QCOMPARE(ok, failAt == order.size());
            QCOMPARE(static_cast<int>(profile.writes.size()), failAt);
            for (int i = 0; i < failAt; ++i)
                QCOMPARE(profile.writes[static_cast<std::size_t>(i)], kSection + ":" + order[i]);
        }
    }

    void swappedEdgesArePutRight() {
        // Left 500 and Right 100 give 100 to 500, widened so the rectangle is above the minimum size.
        FakePrompts* probe = nullptr;
        // The probe dialog only measures the designed outer size and is destroyed at the end of
        // this line; Clear then runs so the set stored next is the only placement the next dialog
        // reads.
        const QSize designed = DesignedOuterSize(*MakeDialog(probe));
        m_settings->Clear();
        // Stored Left is the larger value and Right the smaller, and the same for Top and Bottom;
        // after sorting, the window is 400 plus the designed width wide and 300 plus the designed
        // height tall.
        const int right = 500 + designed.width(), bottom = 350 + designed.height();
        Store({1, right, 100, bottom, 50, 0, -1});
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        QVERIFY((Outer(*dialog) == EdgeRect{100, 50, right, bottom}));
    }

    void aRectangleSmallerThanDesignedGetsTheDesignedSize() {
        // A stored 50 by 30 rectangle is below the designed size: its top-left corner is kept and
        // it gets the designed size.
        Store({1, 100, 150, 100, 130, 0, -1});
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        QCOMPARE(dialog->frameGeometry().topLeft(), QPoint(100, 100));
        QCOMPARE(dialog->frameGeometry().size(), DesignedOuterSize(*dialog));
    }

    void anIncompleteSetCountsAsAFirstStart() {
        // With "(valid)" 0 the stored edges are ignored and the window gets the first-start width,
        // the designed width plus 10 per cent.
        Store({0, 10, 600, 10, 500, 0, -1});
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        const QSize designed = DesignedOuterSize(*dialog);
        QCOMPARE(dialog->frameGeometry().width(), designed.width() + 10 * designed.width() / 100);
    }

    // The first start centres the window on the screen and makes it 10 per cent larger, the odd
    // pixel going to the right and the bottom.
    void theFirstStartCentresAndEnlargesByTenPercent() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        const QSize designed = DesignedOuterSize(*dialog);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The centre of the available area minus half the designed size.
        const int left = (area.left() + area.left() + area.width()) / 2 - designed.width() / 2;
        const int top = (area.top() + area.top() + area.height()) / 2 - designed.height() / 2;
        // The growth is split between the edges: with dx 41 the left edge moves out 20 and the
        // right edge 21.
        const int dx = 10 * designed.width() / 100, dy = 10 * designed.height() / 100;
        const EdgeRect expected{left - dx / 2, top - dy / 2, left + designed.width() + (dx + 1) / 2,
                                top + designed.height() + (dy + 1) / 2};
        QVERIFY(Outer(*dialog) == expected);
        // The growth counts: the list is wider than designed by the same amount.
        const DialogBaseUnits units = BaseUnitsOf(dialog->font());
        const QRect designedList =
            TemplateControlRect(*FindControl(kEditorDialogTemplate, IDC_DRIVERLIST), units);
        // The list is anchored on both sides, so it takes the whole width growth.
        QCOMPARE(dialog->GetDriverList().width(), designedList.width() + dx);
    }

    void aRectangleOffEveryScreenIsCentredOnThePrimaryScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int far = screen.right() + 5000;
        // A 500 by 420 rectangle far to the right of the primary screen keeps its size but is
        // centred on that screen's available area, hence the offsets of 250 and 210.
        Store({1, far, far + 500, 4000, 4420, 0, -1});
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        QCOMPARE(dialog->frameGeometry().size(), QSize(500, 420));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint centred((2 * area.left() + area.width()) / 2 - 250,
                             (2 * area.top() + area.height()) / 2 - 210);
        QCOMPARE(dialog->frameGeometry().topLeft(), centred);
        QVERIFY(screen.intersects(dialog->frameGeometry()));
    }

    void aRectanglePartlyOffTheScreensIsAppliedUnchanged() {
        // Partly off the screens (negative coordinates), the rectangle is taken as stored.
        Store({1, -100, 450, -40, 380, 0, -1});
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        QVERIFY((Outer(*dialog) == EdgeRect{-100, -40, 450, 380}));
    }

    void storedStateAndVisibilityAreApplied_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("visibility");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("visible");
        // State -1 is normal, 1 maximised and 0 minimised; Visibility 1 shows the window and 0
        // leaves it hidden.
        QTest::newRow("normal, hidden") << -1 << 0 << false << false << false;
        QTest::newRow("normal, shown") << -1 << 1 << false << false << true;
        QTest::newRow("maximised") << 1 << 0 << true << false << false;
        QTest::newRow("minimised") << 0 << 0 << false << true << false;
        // An unrecognised state and visibility leave the window normal and hidden.
        QTest::newRow("unknown visibility changes nothing") << 5 << 7 << false << false << false;
    }

    void storedStateAndVisibilityAreApplied() {
        QFETCH(int, state);
        QFETCH(int, visibility);
        QFETCH(bool, maximized);
        QFETCH(bool, minimized);
        QFETCH(bool, visible);
        Store({1, 20, 620, 20, 520, visibility, state});
        FakePrompts* prompts = nullptr;
        auto dialog = MakeDialog(prompts);
        QCOMPARE(dialog->isMaximized(), maximized);
        QCOMPARE(dialog->isMinimized(), minimized);
        QCOMPARE(dialog->isVisible(), visible);
    }

    // A maximised window stores its normal rectangle and State 1.
    void aMaximisedCloseStoresTheNormalRectangle() {
        FakePrompts* prompts = nullptr;
        auto dialog = MakeShownDialog(prompts);
        dialog->move(60, 50);
        QCoreApplication::processEvents();
        const EdgeRect normal = Outer(*dialog);
        dialog->showMaximized();
        // QTRY waits for the window system to finish maximising before done stores the placement.
        QTRY_VERIFY(dialog->isMaximized());
        QTRY_VERIFY(dialog->width() > normal.right - normal.left);
        dialog->done(IDCANCEL);
        QCOMPARE(Read("State"), 1);
        QCOMPARE(Read("Left"), normal.left);
        QCOMPARE(Read("Right"), normal.right);
        QCOMPARE(Read("Top"), normal.top);
        QCOMPARE(Read("Bottom"), normal.bottom);
    }

    // A value written as an unsigned 32-bit number reads back with its sign.
    void unsignedValuesReadBackAsTwosComplement() {
        QSettings settings;
        // 4294967295 is -1 read as a signed 32-bit value; text that is not a number and a missing
        // entry both fall back to the given default.
        settings.setValue(kSection + "/State", 4294967295LL);
        settings.setValue(kSection + "/Left", "not a number");
        CSettingsProfile profile(settings);
        QCOMPARE(profile.GetProfileInt(kSection, "State", 7), -1);
        QCOMPARE(profile.GetProfileInt(kSection, "Left", 7), 7);
        QCOMPARE(profile.GetProfileInt(kSection, "Missing", 9), 9);
    }

private:
    std::unique_ptr<TempSettings> m_settings;
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
