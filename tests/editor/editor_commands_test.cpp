// The editing commands' effects on the grid and on the list: lines, selection and scroll position.
#include "editor_commands.h"

#include "doc_builder.h"
#include "driver_list_text.h"
#include "fake_editor_host.h"
#include "fake_list_view.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Grid = std::vector<std::int32_t>;

// A document of n drivers in the grid order 0, 1, ..., n - 1, in a list showing five lines.
class EditorCommandsTest : public ::testing::Test {
protected:
    // Writes n drivers with grid 0, 1, ..., n - 1 to game.svg and opens it through the commands
    // under test. The reset count is taken afterwards, so Rebuilt() ignores whatever the open
    // itself did to the list.
    void Open(int n) {
        std::vector<int> ids(static_cast<std::size_t>(n));
        std::iota(ids.begin(), ids.end(), 0);
        fixtures::WriteFile(m_folder / "game.svg", SaveWithGrid(fixtures::Drivers(n), ids));
        ASSERT_TRUE(m_commands.OpenFile(m_folder / "game.svg"));
        m_resetsAfterOpen = m_list.Resets();
    }
    Grid Order() const {
        // Copies the document's grid into a vector so it compares with Grid literals.
        const auto grid = m_commands.GetSaveGame()->GetGridOrder();
        return {grid.begin(), grid.end()};
    }
    // Puts the view where a user could have left it; scrolling may take the selection out of view.
    void View(int top, int sel) {
        // Selecting first scrolls the line into view. The top index set after it can then leave
        // the selection outside the five visible lines, as in View(0, 7) with nine lines.
        m_list.SetCurSel(sel);
        m_list.SetTopIndex(top);
        // The fake clamps the top index to at most Count() - 5. These checks stop a case from
        // quietly testing a different view than it names, such as top 5 with nine lines.
        ASSERT_EQ(m_list.GetTopIndex(), top);
        ASSERT_EQ(m_list.GetCurSel(), sel);
    }
    // True only if ResetContent ran after Open, that is, if the command rebuilt the list.
    bool Rebuilt() const { return m_list.Resets() > m_resetsAfterOpen; }
    void ExpectListShowsGrid() const {
        EXPECT_EQ(m_list.Lines(), DriverListLines(*m_commands.GetSaveGame()));
    }

    TempFolder m_folder;
    FakeListView m_list{5};
    FakeEditorHost m_host;
    // Declared after m_list and m_host, which it takes by reference, so both are built before it
    // and destroyed after it.
    EditorCommands m_commands{m_list, m_host};
    int m_resetsAfterOpen = 0;
};

TEST_F(EditorCommandsTest, OpenShowsTheGridFromTheTopWithNothingSelected) {
    Open(8);
    EXPECT_EQ(m_list.Count(), 9);
    EXPECT_EQ(m_list.Lines().front(), " 1 - First0 Last0 (1)");
    EXPECT_EQ(m_list.Lines().back(), "--- end of list ---");
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
}

// One move command from a given view; newTop and newSel are only checked when order is not empty.
struct MoveCase {
    const char* what;
    bool up;
    int top, sel; // the view before the command
    Grid order;   // empty: nothing may change, not even the view
    int newTop, newSel;
};

class MoveCommand : public EditorCommandsTest, public ::testing::WithParamInterface<MoveCase> {};

// Eight drivers and a closing line in a five-line view: the top index goes from 0 to 4.
TEST_P(MoveCommand, SwapsRebuildsAndPlacesTheView) {
    const MoveCase& c = GetParam();
    Open(8);
    if (c.sel < 0)
        m_list.SetTopIndex(c.top);
    else
        View(c.top, c.sel);
    c.up ? m_commands.OnMoveUp() : m_commands.OnMoveDown();
    if (c.order.empty()) {
        // A refused move keeps the grid, does not rebuild the list and leaves top and selection
        // exactly as the view was set.
        EXPECT_EQ(Order(), (Grid{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_FALSE(Rebuilt());
        EXPECT_EQ(m_list.GetTopIndex(), c.top);
        EXPECT_EQ(m_list.GetCurSel(), c.sel);
        return;
    }
    EXPECT_EQ(Order(), c.order);
    EXPECT_TRUE(Rebuilt());
    ExpectListShowsGrid();
    EXPECT_EQ(m_list.GetTopIndex(), c.newTop);
    EXPECT_EQ(m_list.GetCurSel(), c.newSel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveCommand,
    ::testing::Values(MoveCase{"UpWithoutSelection", true, 2, -1, {}, 0, 0},
                      MoveCase{"UpFromFirstLine", true, 0, 0, {}, 0, 0},
                      MoveCase{"UpFromClosingLine", true, 4, 8, {}, 0, 0},
                      MoveCase{"UpInsideTheViewKeepsIt", true, 1, 4, {0, 1, 2, 4, 3, 5, 6, 7}, 1, 3},
                      MoveCase{"UpFromTheTopLineScrollsOneUp", true, 3, 3, {0, 1, 3, 2, 4, 5, 6, 7}, 2, 2},
                      MoveCase{"UpFromBelowTheViewScrollsItIn", true, 0, 7, {0, 1, 2, 3, 4, 5, 7, 6}, 2, 6},
                      MoveCase{"DownWithoutSelection", false, 2, -1, {}, 0, 0},
                      MoveCase{"DownFromLastDriver", false, 3, 7, {}, 0, 0},
                      MoveCase{"DownFromClosingLine", false, 4, 8, {}, 0, 0},
                      MoveCase{
                          "DownFromFirstLineScrollsOneDown", false, 0, 0, {1, 0, 2, 3, 4, 5, 6, 7}, 1, 1},
                      MoveCase{"DownScrollsEvenWithRoomBelow", false, 0, 2, {0, 1, 3, 2, 4, 5, 6, 7}, 1, 3},
                      MoveCase{"DownStopsScrollingAtTheEnd", false, 4, 6, {0, 1, 2, 3, 4, 5, 7, 6}, 4, 7}),
    [](const auto& p) { return std::string(p.param.what); });

struct DropCase {
    const char* what;
    int source, target;
    Grid order; // empty: nothing may change, the list is not rebuilt
};

class DropCommand : public EditorCommandsTest, public ::testing::WithParamInterface<DropCase> {};

// Grid a b c d e f (ids 0 to 5), seven lines in a five-line view scrolled to its end.
TEST_P(DropCommand, MovesTheDraggedDriverDirectlyBeforeTheTargetLine) {
    const DropCase& c = GetParam();
    Open(6);
    View(2, 4);
    // The drop handler returns 0 in each case, whether or not it moved anything.
    EXPECT_EQ(m_commands.OnDriverListDrop(c.source, c.target), 0);
    if (c.order.empty()) {
        EXPECT_EQ(Order(), (Grid{0, 1, 2, 3, 4, 5}));
        EXPECT_FALSE(Rebuilt());
        EXPECT_EQ(m_list.GetCurSel(), 4);
    } else {
        EXPECT_EQ(Order(), c.order);
        EXPECT_TRUE(Rebuilt());
        ExpectListShowsGrid();
        EXPECT_EQ(m_list.GetCurSel(), -1);
    }
    // ResetContent puts the fake's top index at 0, so keeping 2 after a rebuild means the command
    // sets the top index again afterwards.
    EXPECT_EQ(m_list.GetTopIndex(), 2) << "the view stays where it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, DropCommand,
                         ::testing::Values(DropCase{"DownOverTwoLines", 2, 5, {0, 1, 3, 4, 2, 5}},
                                           DropCase{"UpOverThreeLines", 5, 2, {0, 1, 5, 2, 3, 4}},
                                           DropCase{"OntoTheClosingLine", 2, 6, {0, 1, 3, 4, 5, 2}},
                                           DropCase{"FirstOntoTheClosingLine", 0, 6, {1, 2, 3, 4, 5, 0}},
                                           DropCase{"LastOntoTheFirst", 5, 0, {5, 0, 1, 2, 3, 4}},
                                           DropCase{"OntoTheLineBelowRebuildsOnly", 2, 3, {0, 1, 2, 3, 4, 5}},
                                           DropCase{"OntoItself", 2, 2, {}},
                                           DropCase{"AwayFromEveryLine", 2, -1, {}},
                                           DropCase{"TheClosingLine", 6, 1, {}},
                                           DropCase{"NoSourceLine", -1, 1, {}},
                                           DropCase{"PastTheClosingLine", 1, 7, {}}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(EditorCommandsTest, ReverseTwiceGivesTheOrderBackAndResetsTheView) {
    Open(8);
    View(3, 6);
    // Reversing rebuilds the list and resets the view to the top with no selection, whatever it
    // was before.
    m_commands.OnReverseOrder();
    EXPECT_EQ(Order(), (Grid{7, 6, 5, 4, 3, 2, 1, 0}));
    ExpectListShowsGrid();
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
    m_commands.OnReverseOrder();
    EXPECT_EQ(Order(), (Grid{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(EditorCommandsTest, ReverseOfOneDriverStillRebuildsTheList) {
    Open(1);
    View(0, 0);
    m_commands.OnReverseOrder();
    EXPECT_EQ(Order(), Grid{0});
    EXPECT_TRUE(Rebuilt());
    EXPECT_EQ(m_list.GetCurSel(), -1);
}

// The permutation of positions that turned `before` into `after`.
std::vector<std::size_t> PositionsTaken(const Grid& before, const Grid& after) {
    // For each id in after, this finds its index in before; before {10, 11, 12} and after {12, 10,
    // 11} give {2, 0, 1}. The ids must be distinct, or find returns the first match.
    std::vector<std::size_t> from;
    for (std::int32_t id : after)
        from.push_back(
            static_cast<std::size_t>(std::find(before.begin(), before.end(), id) - before.begin()));
    return from;
}

TEST_F(EditorCommandsTest, RandomizeWithinOneSecondAppliesTheSamePermutationTwice) {
    Open(20);
    // A clock stuck on one second gives each run the same seed.
    m_commands.SetClock([] { return std::time_t{1'700'000'000}; });
    View(4, 6);
    const Grid start = Order();
    m_commands.OnRandomize();
    const Grid once = Order();
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.GetTopIndex(), 0);
    ExpectListShowsGrid();
    Grid sorted = once;
    std::sort(sorted.begin(), sorted.end());
    // Sorting undoes any shuffle, and start is the ids in order, so the two are equal only if no
    // id was lost or repeated.
    EXPECT_EQ(sorted, start) << "the same drivers, rearranged";
    EXPECT_NE(once, start) << "20 drivers left in place by chance is too unlikely";

    m_commands.OnRandomize();
    const Grid twice = Order();
    // The second run starts from a different order, so the positions taken are compared, not the
    // ids.
    EXPECT_EQ(PositionsTaken(once, twice), PositionsTaken(start, once));
}

TEST_F(EditorCommandsTest, RandomizeReseedsFromTheClockOnEveryRun) {
    Open(20);
    std::time_t now = 1'700'000'000;
    m_commands.SetClock([&] { return now; });
    const Grid start = Order();
    m_commands.OnRandomize();
    const Grid once = Order();
    // Whatever used the generator in between, the same second gives the same draws again.
    std::srand(12345);
    (void)std::rand();
    m_commands.OnRandomize();
    const Grid twice = Order();
    EXPECT_EQ(PositionsTaken(once, twice), PositionsTaken(start, once));
    ++now;
    m_commands.OnRandomize();
    EXPECT_NE(PositionsTaken(twice, Order()), PositionsTaken(start, once)) << "a new second, new draws";
}

TEST_F(EditorCommandsTest, RandomizeOfOneDriverKeepsIt) {
    Open(1);
    m_commands.OnRandomize();
    EXPECT_EQ(Order(), Grid{0});
    EXPECT_TRUE(Rebuilt());
}

TEST_F(EditorCommandsTest, ReorderGridRebuildsOrRefusesWithoutAChange) {
    Open(4);
    View(0, 2);
    // This from-list names position 1 twice and position 2 never, so ReorderGrid refuses it and
    // the list is not rebuilt.
    EXPECT_FALSE(m_commands.ReorderGrid(std::vector<int>{0, 1, 1, 3}));
    EXPECT_FALSE(Rebuilt());
    // Position i takes the id from position from[i]; from the grid 0 1 2 3 this gives 3 2 1 0.
    EXPECT_TRUE(m_commands.ReorderGrid(std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(Order(), (Grid{3, 2, 1, 0}));
    EXPECT_EQ(m_list.GetCurSel(), -1);
}

} // namespace
