/*
 * Checks how the play count of one day reads its text key, prints itself and compares with the
 * player's limit.
 */
#include "Base/Scripts/System/Data/WorkPlayCountData.h"

#include <gtest/gtest.h>

#include "Base/Scripts/UserData/Interface/IPlayerPreference.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using MyProject::WorkPlayCountData;

TEST(WorkPlayCountData, ReadsTheDayKeyExactlyOrFallsBackToTheZeroDate) {
    struct Case {
        const char* key;
        int year, month, day;
    };
    // One bad part drops the whole date to 1/1/1, with no field kept: a month of 13, a missing
    // leading zero, a trailing space. February 29 passes in 2024, a leap year, and fails in 2023.
    const Case cases[] = {
        {"2024-05-03", 2024, 5, 3},   {"2024-02-29", 2024, 2, 29}, {"2024-13-01", 1, 1, 1},  {"2023-02-29", 1, 1, 1},
        {"2024-5-3", 1, 1, 1},        {"2024-05-03 ", 1, 1, 1},    {"2024/05/03", 1, 1, 1},  {"", 1, 1, 1},
        {"abcd-ef-gh", 1, 1, 1},      {"2024-00-10", 1, 1, 1},     {"2024-04-31", 1, 1, 1},  {"0000-01-01", 1, 1, 1},
    };
    for (const Case& c : cases) {
        const WorkPlayCountData data(c.key, 4);
        EXPECT_EQ(data.Year(), c.year) << c.key;
        EXPECT_EQ(data.Month(), c.month) << c.key;
        EXPECT_EQ(data.Day(), c.day) << c.key;
        // The count is kept even when the key is rejected.
        EXPECT_EQ(data.Count(), 4) << c.key;
    }
}

TEST(WorkPlayCountData, PrintsThePlainNumbers) {
    EXPECT_EQ(WorkPlayCountData("2024-05-03", 4).ToString(), "2024/5/3: 4");
    EXPECT_EQ(WorkPlayCountData("broken", 0).ToString(), "1/1/1: 0");
}

class WorkPlayCountLimitTest : public CollectionsTest::StoreFixture {};

TEST_F(WorkPlayCountLimitTest, TheLimitIsReachedAtTheLimitAndNeverWithoutOne) {
    struct Case {
        int count, limit;
        bool reached;
    };
    // Reaching the limit is enough, so 5 of 5 counts like 6 of 5. A limit of 0 means none, so even
    // 99 plays don't reach it.
    for (const Case& c : {Case{5, 5, true}, Case{6, 5, true}, Case{5, 0, false}, Case{99, 0, false}, Case{5, 6, false}, Case{0, 1, false}}) {
        player->Preference().PlayCountLimit(c.limit);
        EXPECT_EQ(WorkPlayCountData("2024-05-03", c.count).IsPlayCountLimit(*child), c.reached) << c.count << " of " << c.limit;
    }
}

}  // namespace
