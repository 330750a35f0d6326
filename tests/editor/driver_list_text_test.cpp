// The driver list's text: one line per grid position in the game's format, then the closing line.
#include "driver_list_text.h"

#include "doc_builder.h"

#include <gtest/gtest.h>

namespace {

using fixtures::Driver;

TEST(DriverListLines, OneLinePerPositionThenTheClosingLine) {
    MessageLog log;
    auto drivers = fixtures::Drivers(12);
    drivers[3] = {"Alexandrina-Mari", "Okonkwo-Lindqvist", -7, 3, 'X'};
    const auto doc = LoadFromBytes(SaveWithGrid(drivers, {11, 3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10}), log);
    const auto lines = DriverListLines(*doc);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], " 1 - First11 Last11 (12)");
    // Both names fill their 16 bytes with no zero byte: each ends with its field.
    EXPECT_EQ(lines[1], " 2 - Alexandrina-Mari Okonkwo-Lindqvis (-7)");
    EXPECT_EQ(lines[8], " 9 - First7 Last7 (8)");
    EXPECT_EQ(lines[9], "10 - First8 Last8 (9)");
    EXPECT_EQ(lines[11], "12 - First10 Last10 (11)");
    EXPECT_EQ(lines[12], "--- end of list ---");
    EXPECT_EQ(lines[12], kEndOfListLine);
}

TEST(DriverListLines, NamesStopAtTheirFirstZeroByte) {
    MessageLog log;
    const Driver d{std::string("Ann\0Hidden", 10), std::string("\0Gone", 5), 0, 0};
    const auto doc = LoadFromBytes(SaveWithGrid({d}, {0}), log);
    EXPECT_EQ(DriverListLines(*doc), (std::vector<std::string>{" 1 - Ann  (0)", kEndOfListLine}));
}

TEST(DriverListLines, GridIdsWithoutADriverEntryStillGetOneLineEach) {
    MessageLog log;
    // Id 2 has no entry; -3 and 50 lie outside the driver table; 44 is one past its end.
    const auto doc = LoadFromBytes(SaveWithGrid(fixtures::Drivers(2), {1, 2, -3, 50, 44, 0}), log);
    EXPECT_EQ(DriverListLines(*doc), (std::vector<std::string>{
                                         " 1 - First1 Last1 (2)",
                                         " 2 - <unknown driver id 2>",
                                         " 3 - <unknown driver id -3>",
                                         " 4 - <unknown driver id 50>",
                                         " 5 - <unknown driver id 44>",
                                         " 6 - First0 Last0 (1)",
                                         kEndOfListLine,
                                     }));
}

TEST(DriverListLines, TheLaterOfTwoEntriesWithOneIdNamesTheDriver) {
    MessageLog log;
    const auto doc = LoadFromBytes(SaveWithGrid({{"Old", "Entry", 5, 0}, {"New", "Entry", 6, 0}}, {0}), log);
    EXPECT_EQ(FormatDriverLine(*doc, 0), " 1 - New Entry (6)");
}

} // namespace
