// The fast qualifying order agrees with the game's row-by-row insertion on any times.
#include "qualifying_list.h"

#include "section_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace fixtures;

namespace {

// The game's procedure, one insertion at a time.
std::vector<CRESEntry*> InsertOneByOne(CRESSection& session) {
    std::vector<CRESEntry*> list;
    for (std::size_t i = 0; i < session.GetRowCount(); ++i) {
        CRESEntry& row = session.GetRow(i);
        const float t = row.GetTime();
        if (t < 0.0f)
            break;
        auto at = list.begin();
        while (at != list.end() && !((*at)->GetTime() > t))
            ++at;
        list.insert(at, &row);
    }
    return list;
}

TEST(QualifyingList, MatchesInsertionOnRandomTimesWithTiesZerosAndNaNs) {
    const float pool[] = {0.0f,
                          -0.0f,
                          1.0f,
                          1.0f,
                          2.5f,
                          3.0f,
                          60.0f,
                          std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(),
                          -2.0f};
    std::mt19937 rng(12345);
    for (int round = 0; round < 2000; ++round) {
        std::vector<Row> rows;
        const int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            // Negative times are rare so that most rounds scan the whole session.
            std::size_t pick = rng() % std::size(pool);
            if (pool[pick] < 0.0f && rng() % 4 != 0)
                pick = 2;
            rows.push_back({pool[pick], static_cast<std::int8_t>(i)});
        }
        auto loaded = LoadSection<CRESSection>(Res(1, rows));
        ASSERT_EQ(BuildQualifyingList(*loaded.section), InsertOneByOne(*loaded.section)) << "round " << round;
    }
}

} // namespace
