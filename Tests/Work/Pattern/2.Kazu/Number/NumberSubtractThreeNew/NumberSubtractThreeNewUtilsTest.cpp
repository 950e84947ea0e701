// The three-term subtractions' draw and limits: a task table the screens cannot ask is refused on load
// naming the task and the first number, the buttons' numbers at the edges, and the draw over the
// shipped tables.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew3/NumberSubtractThreeNew3Controller.h"

namespace MyProject {
namespace {

namespace Three = NumberSubtractThreeNew;
using Problem = WorkNumberSubtractThree1PatternMaster;
using Task = WorkNumberSubtractThreeNew1Master;

// 5-1-1=3, 5-2-1=2, 9-3-2=4, 9-1-4=4, 12-1-1=10, 13-1-1=11: totals 2 and 3 from 5, 5 from 9, 2 from 12 and 13.
Three::Problems SmallTable() {
    return Three::Problems{std::vector<Problem>{Problem(5, 1, 1, 3), Problem(5, 2, 1, 2), Problem(9, 3, 2, 4), Problem(9, 1, 4, 4),
                                                Problem(12, 1, 1, 10), Problem(13, 1, 1, 11)}};
}

struct CheckCase {
    const char* what;
    Task task;
    int maxResult;
    const char* error;  // nullptr: the table is kept
};

TEST(NumberSubtractThreeNewTasks, ATaskRowTheScreensCannotAskIsRefusedNamingTheTaskAndTheFirstNumber) {
    const Three::Problems problems = SmallTable();
    const std::vector<CheckCase> cases{
        {"first numbers with problems", Task(7, {5, 9}, {2, 5}), Three::MAX_RESULT, nullptr},
        {"no first number", Task(7, {}, {2}), Three::MAX_RESULT, "task 7 lists no first number"},
        {"a first number without a listed total", Task(7, {5, 9}, {2}), Three::MAX_RESULT, "task 7: the first number 9 has no problem"},
        {"no total at all", Task(7, {5}, {}), Three::MAX_RESULT, "task 7: the first number 5 has no problem"},
        {"a result of 10 on the choice screens", Task(7, {12}, {2}), Three::MAX_RESULT, nullptr},
        {"a result above 10", Task(7, {5, 13}, {2}), Three::MAX_RESULT, "task 7: the first number 13 may leave 11, above 10"},
        {"a result of 10 to write", Task(7, {12}, {2}), Three::NumberSubtractThreeNew3::NumberSubtractThreeNew3Controller::MAX_RESULT,
         "task 7: the first number 12 may leave 10, above 9"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Three::Tasks tasks{std::vector<Task>{Task(6, {5}, {2}), c.task}};
        if (!c.error) {
            EXPECT_NO_THROW(Three::CheckTasks(tasks, problems, c.maxResult, "work"));
            continue;
        }
        try {
            Three::CheckTasks(tasks, problems, c.maxResult, "work");
            ADD_FAILURE() << "kept";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

struct ChoiceCase {
    int result;
    int count;
    std::set<int> wrongPool;  // every wrong number the buttons may offer
};

TEST(NumberSubtractThreeNewChoices, TheWrongNumbersAreNeighboursFromOneToNine) {
    const std::vector<ChoiceCase> cases{
        {0, 3, {1, 2}}, {1, 3, {2, 3}}, {5, 3, {3, 4, 6, 7}}, {9, 3, {7, 8}}, {10, 3, {8, 9}},
        {0, 2, {1}},    {1, 2, {2}},    {5, 2, {4, 6}},       {9, 2, {8}},    {10, 2, {9}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result) + ", " + std::to_string(c.count) + " choices");
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> choices = Three::ChoiceNumbers(c.result, c.count);
            ASSERT_EQ(choices.size(), static_cast<size_t>(c.count));
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.result), 1);
            for (int n : choices)
                if (n != c.result) seen.insert(n);
        }
        EXPECT_EQ(seen, c.wrongPool);
    }
    // 11 leaves only 9 for a wrong choice.
    EXPECT_EQ(Three::ChoiceNumbers(11, 3).size(), 2u);
}

// Mission 1's task rows list the first numbers 3 to 7: its five tasks get one each, and every problem
// takes away a total its row lists from the drawn first number.
TEST(NumberSubtractThreeNewDraw, TheTasksOfAMissionGetEachFirstNumberOnceAndAListedTotal) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow work("number_subtract_three_new_2_1");
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const auto& tasks = work.Attach(WorkMixPatternSetupData(nullptr, WorkId("number_subtract_three_new_2"), MissionNumber(1), 1, 1, false, true))
                            .Tables()
                            .Get<Task>("tasks");
    std::set<int> firsts;
    for (int taskId = 1; taskId <= 5; ++taskId) {
        const WorkMixPatternSetupData data =
            work.Attach(WorkMixPatternSetupData(nullptr, WorkId("number_subtract_three_new_2"), MissionNumber(1), taskId, taskId, false, taskId == 1));
        const Problem& problem = Three::Pick(data);
        EXPECT_EQ(problem.FirstNumber() - problem.SecondNumber() - problem.ThirdNumber(), problem.ResultNumber());
        const Task* row = nullptr;
        for (const Task& t : tasks.All())
            if (t.TaskId() == taskId) row = &t;
        ASSERT_NE(row, nullptr);
        const int total = problem.FirstNumber() - problem.ResultNumber();
        EXPECT_NE(std::find(row->Subtrahends().begin(), row->Subtrahends().end(), total), row->Subtrahends().end()) << "task " << taskId;
        firsts.insert(problem.FirstNumber());
    }
    EXPECT_EQ(firsts, (std::set<int>{3, 4, 5, 6, 7}));
}

// The last mission lists totals up to its first numbers (3 - 1 - 2 leaves 0): the keypad screen, which
// cannot type a lone 0, never draws such a problem, and a row that leaves it only those is refused.
TEST(NumberSubtractThreeNewDraw, AKeypadTaskNeverLeavesNothing) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow work("number_subtract_three_new_1_1");
    for (int round = 0; round < 8; ++round) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        for (int taskId = 46; taskId <= 50; ++taskId) {
            const WorkMixPatternSetupData data =
                work.Attach(WorkMixPatternSetupData(nullptr, WorkId("number_subtract_three_new_1"), MissionNumber(10), taskId, taskId - 45, false, taskId == 46));
            EXPECT_GE(Three::Pick(data, Three::MAX_RESULT, 1).ResultNumber(), 1) << "task " << taskId;
        }
    }
    // 5 - 2 - 3 and 5 - 1 - 4 alone take away 5 from 5.
    const Three::Problems leavingNothing{std::vector<Problem>{Problem(5, 2, 3, 0), Problem(5, 1, 4, 0)}};
    const Three::Tasks tasks{std::vector<Task>{Task(1, {5}, {5})}};
    EXPECT_NO_THROW(Three::CheckTasks(tasks, leavingNothing, Three::MAX_RESULT, "choices"));
    EXPECT_THROW(Three::CheckTasks(tasks, leavingNothing, Three::MAX_RESULT, "keypad", 1), Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
