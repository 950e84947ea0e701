// The greater-than works: the task rows they ship and the rows they refuse, and the fixed first task.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/CardScreenBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"

namespace {

using namespace MyProject;
using namespace AdditionCoreTest;
using NumberAdditionGreaterThan::GreaterThanTask;

const std::string kTasks = "Master/work_number_greater_than_1";
const std::string kProblems = "Master/work_number_addition_no_zero_pattern";


// Every task of every greater-than work has its row, every total has a problem on a line from 1, and
// every amount of the card screen reaches two different totals.
TEST(NumberAdditionGreaterThanContent, EveryShippedTaskHasARowWithAnAnswer) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(kProblems);
    const std::vector<GreaterThanTask> rows = NumberAdditionGreaterThan::LoadTasks(kTasks);
    EXPECT_NO_THROW(NumberAdditionGreaterThan::CheckTaskRows(rows, *problems, kTasks, true));
    std::set<int> rowIds;
    for (const GreaterThanTask& row : rows) rowIds.insert(row.taskId);
    for (int n : {1, 2, 4, 5, 6}) {
        const std::string workId = "number_addition_greater_than_" + std::to_string(n);
        const std::set<int> ids = MissionTaskIds(workId);
        EXPECT_EQ(ids.size(), 50u) << workId;
        for (int id : ids) EXPECT_TRUE(rowIds.count(id)) << workId << " task " << id << " has no row";
    }
}

TEST(NumberAdditionGreaterThanContent, ARowThatLeavesATaskWithoutAnAnswerIsRefusedByName) {
    const WorkNumberAddition1PatternMasterTableObject problems(
        std::vector<WorkNumberAddition1PatternMaster>{{1, 1, 2}, {2, 1, 3}, {1, 2, 3}, {3, 1, 4}, {8, 3, 11}});
    struct Case { std::vector<int> amounts, totals; bool isPairs; const char* says; };
    for (const Case& c : {Case{{1}, {}, false, "task 9: no totals"}, Case{{1}, {2, 11}, false, "task 9: total 11 is outside 1 to 10"},
                          Case{{1}, {2, 5}, false, "task 9: no problem has the total 5"}, Case{{}, {2, 3}, true, "task 9: no amounts"},
                          Case{{1, 2}, {2, 3, 4}, true, "task 9: fewer than two of its totals are 2 more than a number"}}) {
        const std::vector<GreaterThanTask> rows{{1, {1}, {2, 3}}, {9, c.amounts, c.totals}};
        try {
            NumberAdditionGreaterThan::CheckTaskRows(rows, problems, "Master/test_tasks", c.isPairs);
            ADD_FAILURE() << c.says << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Master/test_tasks ") + c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(NumberAdditionGreaterThan::CheckTaskRows({{9, {2}, {2, 3}}}, problems, "t", false)) << "the adapters read no amounts";
}

// The first task asks 1 more than 2 whatever the tables hold; the card screen's two totals differ and
// both are reached from the amount.
TEST(NumberAdditionGreaterThanPicks, TheFirstTaskIsFixedAndTheTwoTotalsDiffer) {
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const WorkNumberAddition1PatternMaster fixed =
        NumberAdditionGreaterThan::PickProblem({}, WorkNumberAddition1PatternMasterTableObject(std::vector<WorkNumberAddition1PatternMaster>{}), 1, true);
    EXPECT_EQ(fixed.FirstNumber(), 2);
    EXPECT_EQ(fixed.SecondNumber(), 1);
    EXPECT_EQ(fixed.ResultNumber(), 3);
    const WorkNumberAddition1PatternMasterTableObject problems(
        std::vector<WorkNumberAddition1PatternMaster>{{1, 2, 3}, {2, 2, 4}, {3, 2, 5}, {4, 1, 5}, {1, 1, 2}});
    const GreaterThanTask row{4, {2}, {3, 4, 5}};
    for (int i = 0; i < 20; ++i) {
        const auto pick = NumberAdditionGreaterThan::PickAmountAndTotals(row, problems);
        EXPECT_EQ(pick.amount, 2);
        EXPECT_NE(pick.totals.first, pick.totals.second);
        for (int total : {pick.totals.first, pick.totals.second}) EXPECT_TRUE(total >= 3 && total <= 5) << total;
    }
}


// Only the make-it-larger work starts on 1 more than 2; the works after it draw their first task from
// its row like every other task, so within one work scene it comes out as each of the row's totals.
TEST(NumberAdditionGreaterThanPicks, OnlyTheFirstWorkFixesItsFirstTask) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<GreaterThanTask> rows = NumberAdditionGreaterThan::LoadTasks(kTasks);
    const auto first = std::find_if(rows.begin(), rows.end(), [](const GreaterThanTask& r) { return r.taskId == 1; });
    ASSERT_NE(first, rows.end());
    const std::set<int> rowTotals(first->totalNumbers.begin(), first->totalNumbers.end());
    ASSERT_GT(rowTotals.size(), 1u) << "a row of one total would not tell the two apart";
    for (int n : {1, 2, 5, 6}) {
        const std::string rowId = "number_addition_greater_than_" + std::to_string(n) + "_1";
        SCOPED_TRACE(rowId);
        const TestSupport::ShippedWorkRow row(rowId);
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::set<int> totals;
        for (size_t k = 0; k < rowTotals.size(); ++k) {
            const WorkMixPatternSetupData data(nullptr, WorkId(rowId), MissionNumber(1), 1, 1, false, false);
            const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::Pick(row.Attach(data));
            if (n == 1) {
                EXPECT_EQ(problem.FirstNumber(), 2);
                EXPECT_EQ(problem.SecondNumber(), 1);
            }
            totals.insert(problem.ResultNumber());
        }
        if (n == 1) {
            EXPECT_EQ(totals, (std::set<int>{3}));
        } else {
            EXPECT_EQ(totals, rowTotals);
        }
    }
}


// The card screen is played on this work's row in NumberSubtractLessThanCardTest (NumberCompareCards).

}  // namespace
