// What the works that add zero draw from their shipped tables: the totals of a task row do not repeat
// while others are left, the works from 0 only ever get 0 + n, and the which-addition pair stays below
// ten, so its highest and lowest totals always have their one neighbour as the wrong formula.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionZero/Common/NumberAdditionZeroPicks.h"

namespace {

using namespace MyProject;
using NumberAdditionZero::FirstNumber;

const std::string kTasks = "Master/work_number_addition_zero_1";
const std::string kProblems = "Master/work_number_addition_zero_pattern";

class ZeroPicks : public ::testing::Test {
protected:
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// Task 1 asks 1, 2 and 3: three tasks of one work scene get all three, whatever the rule of the row.
TEST_F(ZeroPicks, ATaskRowsTotalsComeOnceEachAndEveryProblemAddsZero) {
    for (FirstNumber first : {FirstNumber::Any, FirstNumber::Zero}) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::set<int> totals;
        for (int task = 0; task < 3; ++task) {
            const WorkNumberAddition1PatternMaster row = NumberAdditionZero::PickProblem(kTasks, kProblems, 1, first);
            EXPECT_EQ(row.LeftNumber() + row.RightNumber(), row.TotalNumber());
            EXPECT_TRUE(row.LeftNumber() == 0 || row.RightNumber() == 0) << row.FormulaTextWithResultNumber();
            totals.insert(row.TotalNumber());
        }
        EXPECT_EQ(totals, (std::set<int>{1, 2, 3}));
    }
}

TEST_F(ZeroPicks, TheWorksFromZeroOnlyGetZeroPlusTheTotal) {
    std::set<int> rights;
    for (int task = 0; task < 40; ++task) {
        const WorkNumberAddition1PatternMaster row = NumberAdditionZero::PickProblem(kTasks, kProblems, 50, FirstNumber::Zero);
        EXPECT_EQ(row.LeftNumber(), 0) << row.FormulaTextWithResultNumber();
        rights.insert(row.RightNumber());
    }
    EXPECT_EQ(rights.size(), 9u) << "task 50 asks 1 to 9";
}

// Among problems of 8, 9 and 10 the wrong formula of 9 can only be 8; of 0, only 1.
TEST_F(ZeroPicks, TheWrongFormulaOfThePairIsOneAwayAndBelowTen) {
    const NumberAdditionProblemPicker::Problems problems(std::vector<WorkNumberAddition1PatternMaster>{
        {0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {2, 0, 2}, {0, 8, 8}, {9, 0, 9}, {0, 9, 9}, {0, 10, 10}, {10, 0, 10}});
    struct Case { int total, wrong; };
    for (const Case c : {Case{9, 8}, Case{0, 1}}) {
        for (int draw = 0; draw < 20; ++draw) {
            const auto [right, wrong] = NumberAdditionProblemPicker::PickRightAndNearBelow(problems, c.total, 10);
            EXPECT_EQ(right.TotalNumber(), c.total);
            EXPECT_EQ(wrong.TotalNumber(), c.wrong) << "for " << c.total;
        }
    }
    std::set<int> wrongs;
    for (int draw = 0; draw < 40; ++draw) wrongs.insert(NumberAdditionProblemPicker::PickRightAndNearBelow(problems, 1, 10).second.TotalNumber());
    EXPECT_EQ(wrongs, (std::set<int>{0, 2}));
    // Nothing below ten beside 10 to pair with, and 10 itself is out.
    EXPECT_THROW(NumberAdditionProblemPicker::PickRightAndNearBelow(problems, 10, 10), Platform::InvalidOperationException);
}

// A task without a row, or a total with no problem from 0, cannot be set up; the host reports it.
TEST_F(ZeroPicks, AMissingTaskRowOrProblemFromZeroThrows) {
    EXPECT_THROW(NumberAdditionZero::PickProblem(kTasks, kProblems, 999), Platform::InvalidOperationException);
    const NumberAdditionProblemPicker::Problems onlyOnTheRight(std::vector<WorkNumberAddition1PatternMaster>{{3, 0, 3}});
    EXPECT_THROW(NumberAdditionProblemPicker::PickByTotalFromZero(onlyOnTheRight, 3), Platform::InvalidOperationException);
    EXPECT_EQ(NumberAdditionProblemPicker::PickByTotal(onlyOnTheRight, 3).LeftNumber(), 3);
}

}  // namespace
