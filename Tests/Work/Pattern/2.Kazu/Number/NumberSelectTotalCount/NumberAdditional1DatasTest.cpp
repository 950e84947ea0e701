/*
 * Checks the shared table of addition pairs and the rules by which pairs are handed out. The table
 * tests look at its content and order; the others call Get repeatedly with admitted totals, left
 * counts and a filter, and watch which entries come back. The pairs already handed out are kept
 * between calls, and ClearIf(true) empties that record, so the order of calls within a test
 * matters.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberAdditional1Datas.h"

using namespace MyProject;
using NumberSelectTotalCount::NumberAdditional1Datas;

namespace {

// GoogleTest builds a new fixture for each test, so each one runs with an Engine of its own.
class AdditionPairs : public ::testing::Test {
protected:
    Platform::Engine engine;
};

bool BothAtLeastOne(const NumberAdditional1Datas::Data& d) { return d.LeftCount >= 1 && d.RightCount >= 1; }

}  // namespace

TEST_F(AdditionPairs, TheTableHoldsEveryPairOnceInOrder) {
    const auto& datas = NumberAdditional1Datas::Datas();
    // Totals run from 1 to 11 and a total t has t + 1 left counts, 0 to t: 2 + 3 + ... + 12 = 77.
    ASSERT_EQ(datas.size(), 77u);
    std::set<std::tuple<int, int>> seen;
    for (size_t i = 0; i < datas.size(); ++i) {
        EXPECT_EQ(datas[i].LeftCount + datas[i].RightCount, datas[i].TotalCount);
        EXPECT_TRUE(seen.insert({datas[i].TotalCount, datas[i].LeftCount}).second) << datas[i].ToString();
        if (i > 0) {
            // The order is by total first and by left count within a total. The strict comparison
            // also rules out equal neighbours.
            EXPECT_LT(std::tuple(datas[i - 1].TotalCount, datas[i - 1].LeftCount), std::tuple(datas[i].TotalCount, datas[i].LeftCount));
        }
    }
    EXPECT_TRUE(seen.count({5, 2}) && seen.count({5, 3}));
    EXPECT_EQ(datas.front().ToString(), "{\n  \"m_totalCount\": 1,\n  \"m_leftCount\": 0,\n  \"m_rightCount\": 1\n}");
    EXPECT_EQ(datas.back().TotalCount, 11);
    EXPECT_EQ(datas.back().RightCount, 0);
}

TEST_F(AdditionPairs, TwoAdmittedPairsAlternateOverConsecutiveTasks) {
    const std::vector<int> totals{5}, lefts{2, 3};
    // Get returns a reference to its entry, so comparing addresses tells whether the same pair
    // came twice in a row. The null start lets the first task pass.
    const NumberAdditional1Datas::Data* last = nullptr;
    for (int task = 0; task < 8; ++task) {
        const NumberAdditional1Datas::Data& pair = NumberAdditional1Datas::Get(totals, lefts, BothAtLeastOne);
        EXPECT_EQ(pair.TotalCount, 5);
        // Only 2 + 3 and 3 + 2 are admitted, so avoiding the last pair forces them to alternate.
        EXPECT_NE(&pair, last) << "task " << task << " repeated " << pair.ToString();
        last = &pair;
    }
}

TEST_F(AdditionPairs, OnlyTheFirstTaskOfARunForgetsThePairsHandedOut) {
    // Total 4 with these left counts gives exactly three pairs, 1 + 3, 2 + 2 and 3 + 1, one for
    // each task of the run.
    const std::vector<int> totals{4}, lefts{1, 2, 3};
    std::set<const NumberAdditional1Datas::Data*> run;
    for (int task = 0; task < 3; ++task) {
        // The condition is true for the first task only; clearing at a later one would allow an
        // earlier pair to return.
        NumberAdditional1Datas::ClearIf(task == 0);
        run.insert(&NumberAdditional1Datas::Get(totals, lefts, BothAtLeastOne));
    }
    EXPECT_EQ(run.size(), 3u) << "a pair came twice within the run";
    ASSERT_EQ(NumberAdditional1Datas::Used().size(), 3u);
    NumberAdditional1Datas::ClearIf(false);
    EXPECT_EQ(NumberAdditional1Datas::Used().size(), 3u);
    NumberAdditional1Datas::ClearIf(true);
    EXPECT_TRUE(NumberAdditional1Datas::Used().empty());
}

TEST_F(AdditionPairs, ALeftCountOfZeroGivesNoZeroAddendUnderTheScreensFilter) {
    // Total 1 has only 0 + 1 and 1 + 0, which the filter drops. That leaves 1 + 1, 1 + 2 and 2 + 1
    // for twelve tasks, so pairs must also be reused here.
    const std::vector<int> totals{1, 2, 3}, lefts{0, 1, 2, 3};
    for (int task = 0; task < 12; ++task) {
        const NumberAdditional1Datas::Data& pair = NumberAdditional1Datas::Get(totals, lefts, BothAtLeastOne);
        EXPECT_GE(pair.LeftCount, 1);
        EXPECT_GE(pair.RightCount, 1);
    }
}

TEST_F(AdditionPairs, RowsAdmittingOnlyThePreviousPairAreANamedDataError) {
    const std::vector<int> totals{2}, lefts{1};
    EXPECT_EQ(NumberAdditional1Datas::Get(totals, lefts, BothAtLeastOne).LeftCount, 1);
    // 1 + 1 is the only pair: after the trim it is still the last one handed out.
    for (const std::vector<int>& asked : {std::vector<int>{2}, std::vector<int>{20}}) {
        try {
            NumberAdditional1Datas::Get(asked, lefts, BothAtLeastOne);
            ADD_FAILURE() << "a pair with a total in " << asked.front() << " was handed out";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("NumberAdditional1Datas"), std::string::npos) << e.what();
        }
    }
}
