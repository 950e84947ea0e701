/*
 * Checks that a list of months is filled up to an unbroken ascending run, and that months work as
 * keys of a hash set.
 */
#include "Base/Scripts/System/Data/YearMonthData.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using MyProject::YearMonthData;
using MyProject::YearMonthDataExtensionMethods::Fill;

TEST(YearMonthData, FillCoversEveryMonthFromTheFirstToTheLast) {
    struct Case {
        std::vector<YearMonthData> input;
        std::vector<YearMonthData> expected;
    };
    // The input may be unsorted or hold duplicates: the result runs from the earliest to the
    // latest month, each once. An empty list stays empty.
    const Case cases[] = {
        {{{2024, 11}, {2025, 2}}, {{2024, 11}, {2024, 12}, {2025, 1}, {2025, 2}}},
        {{{2025, 3}}, {{2025, 3}}},
        {{{2025, 2}, {2024, 12}}, {{2024, 12}, {2025, 1}, {2025, 2}}},
        {{{2025, 2}, {2025, 2}, {2025, 1}}, {{2025, 1}, {2025, 2}}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.input), c.expected) << c.input.size();
    const std::vector<YearMonthData> longSpan = Fill(std::vector<YearMonthData>{{2023, 12}, {2026, 1}});
    // One month of 2023, twelve each of 2024 and 2025 and one of 2026 make 26, so the Januaries
    // sit at 1 and 13.
    ASSERT_EQ(longSpan.size(), 26u) << "a whole year in between";
    EXPECT_EQ(longSpan[1], YearMonthData(2024, 1));
    EXPECT_EQ(longSpan[13], YearMonthData(2025, 1));
}

TEST(YearMonthData, EqualsAndHashesByBothFields) {
    EXPECT_EQ(YearMonthData(2024, 5), YearMonthData(2024, 5));
    EXPECT_NE(YearMonthData(2024, 5), YearMonthData(2025, 5));
    EXPECT_NE(YearMonthData(2024, 5), YearMonthData(2024, 6));
    // Only the repeated 2024/5 collapses; sharing just the year or the month keeps entries apart.
    const std::unordered_set<YearMonthData> set{{2024, 5}, {2024, 5}, {2024, 6}, {2025, 5}};
    EXPECT_EQ(set.size(), 3u);
}

}  // namespace
