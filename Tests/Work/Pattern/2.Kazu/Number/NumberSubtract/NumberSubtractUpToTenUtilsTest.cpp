// The within-ten picker: which problems a task row draws, results without repeats in a work scene,
// and rows a screen could not answer rejected before the first task, naming the row.
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"

namespace {

using namespace MyProject;
using NumberSubtractUpToTen::CheckTasks;

// Members are built in the order written, so the engine and the shipped root are in place before
// the problem table is loaded by its path. Keep problems last.
struct Shipped {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::shared_ptr<WorkNumberSubtract1PatternMasterTableObject> problems =
        WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
};

// Only the task id varies. The work id and mission 1 stay the same even for tasks of other
// missions and rows, because the attached row and the task id are what steer the draw in these
// tests. There is no host, as no screen is set up.
WorkMixPatternSetupData Task(int taskId) {
    return WorkMixPatternSetupData(nullptr, WorkId("number_subtract_up_to_ten_1"), MissionNumber(1), taskId, 1, false, false);
}

TEST(NumberSubtractUpToTenUtils, ARowWithOneResultDrawsItWithTheRowsLeftNumbers) {
    Shipped shipped;
    const std::vector<WorkNumberSubtractUpToTen1Master> tasks{WorkNumberSubtractUpToTen1Master(1, {5, 6, 7}, {2})};
    // Every left number reaches the result 2: 5 less 3, 6 less 4 and 7 less 5.
    EXPECT_NO_THROW(CheckTasks(tasks, "t", *shipped.problems, NumberSubtractUpToTen::AnyFact()));
    // Through the row picker on a shipped row whose result goes on the line: the tasks of mission 1 take one
    // of its results from one of its left numbers.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const TestSupport::ShippedWorkRow work("number_subtract_up_to_ten_2_1");
    const auto shippedTasks = WorkNumberSubtractUpToTen1Master::LoadTableObject(work.Row().TablePath("tasks"));
    const WorkNumberSubtractUpToTen1Master* first = IHasTaskIdMasterExtensionMethods::FindByTaskId(shippedTasks->All(), 1);
    ASSERT_NE(first, nullptr);
    const std::set<int> lefts(first->LeftNumbers().begin(), first->LeftNumbers().end());
    const std::set<int> shippedResults(first->ResultNumbers().begin(), first->ResultNumbers().end());
    // Two draws can cover the results exactly only if there are two of them, so this premise is
    // checked before drawing.
    ASSERT_EQ(shippedResults.size(), 2u) << "a mission 1 of two results";
    std::set<int> results;
    for (int k = 0; k < 2; ++k) {
        // Tasks 1 and 2 are drawn in turn, and both are held against the lists found for task 1.
        const WorkNumberSubtract1PatternMaster p = NumberSubtractRowPicker::Pick(work.Attach(Task(1 + k)));
        EXPECT_EQ(p.LeftNumber() - p.RightNumber(), p.ResultNumber());
        EXPECT_TRUE(lefts.contains(p.LeftNumber())) << p.FormulaTextWithResultNumber();
        results.insert(p.ResultNumber());
    }
    // Equal results fall together in the set, so a repeat would leave one element and fail here.
    EXPECT_EQ(results, shippedResults) << "a result does not come twice while another is left";
}

TEST(NumberSubtractUpToTenUtils, ResultsDoNotRepeatUntilTheListIsUsedUp) {
    Shipped shipped;
    // The picker keeps count of used results within a work scene, so a new scene is opened before
    // the first draw; otherwise draws made earlier in the same process could count.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const TestSupport::ShippedWorkRow work("number_subtract_up_to_ten_1_1");
    // Mission 3 draws from the results 1, 2 and 3.
    std::vector<int> drawn;
    for (int id = 11; id <= 15; ++id) drawn.push_back(NumberSubtractRowPicker::Pick(work.Attach(Task(id))).ResultNumber());
    // The first three draws are compared as a set, so their order is free but none may repeat.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.begin() + 3), (std::set<int>{1, 2, 3}));
    // The fourth draw opens the second round: after 2, 3, 1 it may be 2 or 3 but not 1.
    EXPECT_NE(drawn[3], drawn[2]) << "the new round keeps the last result out";
}

// A result the screen cannot show, or one no left number of the row reaches, fails before any task.
TEST(NumberSubtractUpToTenUtils, ARowTheScreenCannotAnswerIsRejectedNamingTheRow) {
    Shipped shipped;
    struct Case {
        const char* what;
        std::vector<int> lefts, results;
        const NumberSubtractUpToTen::ScreenRule& rule;
    };
    // Each row breaks one rule. In the first the result 1 is fine and 0 alone spoils it, so one
    // bad result is enough to reject a row. In the third, 4 less 0 is the only way to 4, and in
    // the last, 5 would need a right number below zero.
    for (const Case& c : {Case{"a result of 0 on a line from 1", {3, 4}, {1, 0}, NumberSubtractUpToTen::ResultOnLine()},
                          Case{"a left number past the line", {12}, {3}, NumberSubtractUpToTen::BothOnLine()},
                          Case{"nothing taken on the difference line", {4}, {4}, NumberSubtractUpToTen::BothOnLine()},
                          Case{"a result above every left number", {3, 4}, {5}, NumberSubtractUpToTen::AnyFact()}}) {
        SCOPED_TRACE(c.what);
        // Task 1 is a good row, 5 less 3 being 2, so the message has to single out task 7 and not
        // just the first row or the table.
        const std::vector<WorkNumberSubtractUpToTen1Master> tasks{WorkNumberSubtractUpToTen1Master(1, {5}, {2}),
                                                                  WorkNumberSubtractUpToTen1Master(7, c.lefts, c.results)};
        try {
            CheckTasks(tasks, "Master/work_number_subtract_up_to_ten_1", *shipped.problems, c.rule);
            // Reached only when CheckTasks lets the row through. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // The text looked for starts at the table's own name, so it does not matter whether
            // the message also gives the folder.
            EXPECT_NE(std::string(e.what()).find("work_number_subtract_up_to_ten_1: task 7"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
