// The grid effects on their own: index arithmetic over a span, nothing outside it touched.
#include "grid_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Grid = std::vector<std::int32_t>;

// Five ids in use followed by slots that belong to no position and must never change.
struct Slots {
    // Five ids followed by three -7 slots outside the span; any write past the fifth slot shows up
    // in TailUntouched.
    std::array<std::int32_t, 8> all{10, 11, 12, 13, 14, -7, -7, -7};
    // A span over the first five slots only, as the grid commands receive it.
    std::span<std::int32_t> Grid() { return std::span(all).first(5); }
    ::Grid InUse() const { return {all.begin(), all.begin() + 5}; }
    bool TailUntouched() const { return all[5] == -7 && all[6] == -7 && all[7] == -7; }
};

struct MoveCase {
    const char* what;
    bool up;
    int s;
    bool changes;
    Grid expected;
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, SwapsNeighboursOnlyInsideTheGrid) {
    const MoveCase& c = GetParam();
    Slots slots;
    // s is a grid index, where 5 is the closing line one past the end and -1 means no selection.
    // Each call reports whether it swapped.
    const bool changed = c.up ? MoveUp(slots.Grid(), c.s) : MoveDown(slots.Grid(), c.s);
    EXPECT_EQ(changed, c.changes);
    EXPECT_EQ(slots.InUse(), c.expected);
    EXPECT_TRUE(slots.TailUntouched());
}

const Grid kStart{10, 11, 12, 13, 14};

// Up swaps s with s - 1 and down swaps it with s + 1. A swap that needs a neighbour outside
// positions 0 to 4 changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, MoveTest,
                         ::testing::Values(MoveCase{"UpFromSecond", true, 1, true, {11, 10, 12, 13, 14}},
                                           MoveCase{"UpFromLast", true, 4, true, {10, 11, 12, 14, 13}},
                                           MoveCase{"UpFromFirst", true, 0, false, kStart},
                                           MoveCase{"UpFromClosingLine", true, 5, false, kStart},
                                           MoveCase{"UpWithoutSelection", true, -1, false, kStart},
                                           MoveCase{"DownFromFirst", false, 0, true, {11, 10, 12, 13, 14}},
                                           MoveCase{
                                               "DownFromLastButOne", false, 3, true, {10, 11, 12, 14, 13}},
                                           MoveCase{"DownFromLast", false, 4, false, kStart},
                                           MoveCase{"DownFromClosingLine", false, 5, false, kStart},
                                           MoveCase{"DownWithoutSelection", false, -1, false, kStart}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(ReverseOrder, MirrorsTheGridAndTwiceGivesItBack) {
    Slots slots;
    ReverseOrder(slots.Grid());
    EXPECT_EQ(slots.InUse(), (Grid{14, 13, 12, 11, 10}));
    ReverseOrder(slots.Grid());
    EXPECT_EQ(slots.InUse(), kStart);
    EXPECT_TRUE(slots.TailUntouched());
}

TEST(Randomize, TakesEachDrawModuloThePoolLeftAndKeepsThePoolInOrder) {
    Slots slots;
    const std::vector<int> draws{7, 3, 2, 9, 4};
    std::size_t next = 0;
    Randomize(slots.Grid(), [&] { return draws.at(next++); });
    // 7 % 5 = 2 -> 12; pool 10 11 13 14: 3 -> 14; pool 10 11 13: 2 -> 13; 9 % 2 = 1 -> 11; 10 last.
    EXPECT_EQ(slots.InUse(), (Grid{12, 14, 13, 11, 10}));
    EXPECT_EQ(next, 5u) << "exactly one draw per position";
    EXPECT_TRUE(slots.TailUntouched());
}

TEST(Randomize, SingleDriverStaysAfterOneDraw) {
    Grid grid{42};
    int drawn = 0;
    // A draw of 1000 modulo a pool of one picks index 0, so the only id stays, but one draw is
    // still taken.
    Randomize(grid, [&] { return ++drawn * 1000; });
    EXPECT_EQ(grid, Grid{42});
    EXPECT_EQ(drawn, 1);
}

TEST(Reorder, PositionIReceivesTheIdFromPositionFromI) {
    Slots slots;
    // Position 0 takes slot 4 (14), position 1 takes slot 0 (10), position 2 takes slot 3 (13),
    // and so on.
    const std::array from{4, 0, 3, 1, 2};
    EXPECT_TRUE(Reorder(slots.Grid(), from));
    EXPECT_EQ(slots.InUse(), (Grid{14, 10, 13, 11, 12}));
    EXPECT_TRUE(slots.TailUntouched());
}

TEST(Reorder, RefusesAnythingButAPermutation) {
    // Too short, too long, a repeated index, an index past the end and a negative one; each is
    // refused with the grid untouched.
    const std::vector<std::vector<int>> bad{
        {0, 1, 2, 3}, {0, 1, 2, 3, 4, 0}, {0, 1, 2, 3, 3}, {0, 1, 2, 3, 5}, {-1, 1, 2, 3, 4}};
    for (const auto& from : bad) {
        Slots slots;
        EXPECT_FALSE(Reorder(slots.Grid(), from)) << ::testing::PrintToString(from);
        EXPECT_EQ(slots.InUse(), kStart);
    }
}

} // namespace

namespace {

TEST(DropMove, OnTheClosingLineEndsTheGridAndNothingBehindIt) {
    Slots slots;
    // Target 5 is the closing line, so driver 11 from position 1 goes to the last position, before
    // it, and the slots behind the span stay.
    EXPECT_TRUE(DropMove(slots.Grid(), 1, 5));
    EXPECT_EQ(slots.InUse(), (Grid{10, 12, 13, 14, 11}));
    EXPECT_TRUE(slots.TailUntouched());
    // Target 6 and source 5 both lie beyond the grid, so both calls return false and keep the
    // order.
    EXPECT_FALSE(DropMove(slots.Grid(), 1, 6)) << "past the closing line";
    EXPECT_FALSE(DropMove(slots.Grid(), 5, 0)) << "the closing line never moves";
    EXPECT_EQ(slots.InUse(), (Grid{10, 12, 13, 14, 11}));
}

} // namespace
