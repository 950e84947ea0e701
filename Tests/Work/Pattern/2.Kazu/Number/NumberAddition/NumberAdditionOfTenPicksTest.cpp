// What the works with ten draw: totals that do not repeat within a work scene, only 10 + n where the
// screen shows ten and some more, and a wrong pair a step away from the asked total.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"

namespace {

using namespace MyProject;
using NumberAdditionOfTen::RowRule;

constexpr const char* kMakeTen = "Master/work_number_addition_of_ten_1";
constexpr const char* kTenAnd = "Master/work_number_addition_of_ten_and";
constexpr const char* kShared = "Master/work_number_addition_1_pattern";
constexpr const char* kNoZero = "Master/work_number_addition_no_zero_pattern";

class OfTenPicks : public ::testing::Test {
protected:
    OfTenPicks() { StartWorkScene(); }
    static void StartWorkScene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }

    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

TEST_F(OfTenPicks, TenAndNeverShowsAnotherFirstNumberOfTheSameTotal) {
    const WorkNumberAddition1PatternMasterTableObject problems({{3, 8}, {10, 1}, {5, 6}, {9, 2}, {4, 3}});
    for (int i = 0; i < 40; ++i) {
        const WorkNumberAddition1PatternMaster& row = NumberAdditionOfTen::PickByTotal(problems, 11, RowRule::TenAnd);
        EXPECT_EQ(row.LeftNumber(), 10);
        EXPECT_EQ(row.RightNumber(), 1);
    }
    std::set<int> lefts;
    for (int i = 0; i < 60; ++i) lefts.insert(NumberAdditionOfTen::PickByTotal(problems, 11, RowRule::AnyRow).LeftNumber());
    EXPECT_EQ(lefts, (std::set<int>{3, 10, 5, 9})) << "the other works take any problem of the total";
    EXPECT_THROW(NumberAdditionOfTen::PickByTotal(problems, 7, RowRule::TenAnd), Platform::InvalidOperationException);
    EXPECT_THROW(NumberAdditionOfTen::PickByTotal(problems, 12, RowRule::AnyRow), Platform::InvalidOperationException);
}

// Task 1 of the ten-and table draws through its totals; every drawn problem is 10 + n of the shared table.
TEST_F(OfTenPicks, TotalsOfAWorkDoNotRepeatUntilAllWereAskedAndANewSceneStartsAfresh) {
    const auto tenAnd = WorkNumberAdditionOfTen1Master::LoadTableObject(kTenAnd);
    const std::vector<int>& taskOne = NumberAdditionProblemPicker::FindTaskRow(tenAnd->All(), 1).TotalNumbers();
    ASSERT_GE(taskOne.size(), 2u);
    std::vector<int> totals;
    for (size_t task = 0; task <= taskOne.size(); ++task) {
        const WorkNumberAddition1PatternMaster row = NumberAdditionOfTen::PickProblem(kTenAnd, kShared, 1, RowRule::TenAnd);
        EXPECT_EQ(row.LeftNumber(), 10);
        totals.push_back(row.TotalNumber());
    }
    EXPECT_EQ(std::set<int>(totals.begin(), totals.end() - 1), std::set<int>(taskOne.begin(), taskOne.end()));
    EXPECT_NE(totals.back(), totals[totals.size() - 2]) << "the total asked last is not asked again at once";

    // Another family drawing through the same picker in the same scene uses up totals here too.
    StartWorkScene();
    const int usedElsewhere = UsedValuesStatic::Get(taskOne);
    std::set<int> next;
    for (int task = 0; task < 2; ++task) next.insert(NumberAdditionOfTen::PickProblem(kTenAnd, kShared, 1, RowRule::TenAnd).TotalNumber());
    EXPECT_FALSE(next.contains(usedElsewhere));
    EXPECT_EQ(next.size(), 2u);
}

TEST_F(OfTenPicks, ATaskOfOneTotalAsksItEveryTime) {
    for (int task = 0; task < 5; ++task) EXPECT_EQ(NumberAdditionOfTen::PickProblem(kMakeTen, kNoZero, 7, RowRule::AnyRow).TotalNumber(), 10);
}

// The make-ten problems stop at ten, so the wrong pair of the which-one row's ten is always nine, never
// ten itself; over a table with both sides either neighbour may come.
TEST_F(OfTenPicks, TheWrongPairIsAStepAwayAndBelowWhenNothingIsAbove) {
    const TestSupport::ShippedWorkRow work("number_addition_of_ten_3_1");
    const WorkMixPatternSetupData data = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("of_ten"), MissionNumber(1), 1, 1, false, false));
    for (int task = 0; task < 20; ++task) {
        const auto [right, wrong] = NumberAdditionRowPicker::PickPair(data, work.Row().Int("pair_below"));
        EXPECT_EQ(right.TotalNumber(), 10);
        EXPECT_EQ(wrong.TotalNumber(), 9);
    }
    const auto shared = WorkNumberAddition1PatternMasterTableObject::Load(kShared);
    std::set<int> wrongTotals;
    for (int task = 0; task < 40; ++task) wrongTotals.insert(NumberAdditionProblemPicker::PickNearTotal(*shared, 10).TotalNumber());
    EXPECT_EQ(wrongTotals, (std::set<int>{9, 11})) << "with both sides in the table either may come";
}

TEST_F(OfTenPicks, ATaskIdWithoutARowFailsTheSetup) {
    EXPECT_THROW(NumberAdditionOfTen::PickProblem(kMakeTen, kNoZero, 999, RowRule::AnyRow), Platform::InvalidOperationException);
    const TestSupport::ShippedWorkRow work("number_addition_of_ten_3_1");
    const WorkMixPatternSetupData data = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("of_ten"), MissionNumber(1), 999, 1, false, false));
    EXPECT_THROW(NumberAdditionRowPicker::PickPair(data, 0), Platform::InvalidOperationException);
}

}  // namespace
