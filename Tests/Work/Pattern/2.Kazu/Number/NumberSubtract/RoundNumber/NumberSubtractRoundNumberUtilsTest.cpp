// The round-ten picker on small tables that show its faults (a minuend with one result, a minuend
// without any, a task without minuends), its no-repeat rule within a work scene, and the shipped task
// rows against the problems.
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractShippedRows.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/Common/NumberSubtractRoundNumberUtils.h"

namespace {

using namespace MyProject;
namespace Round = NumberSubtractRoundNumber;

const std::string TASKS = "Master/work_number_subtract_round_number_1";

// A work scene starts: its pickers forget what earlier tests drew.
struct Scene {
    Scene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
};

// A problem table of the facts given.
Round::Problems Table(const std::vector<std::pair<int, int>>& facts) {
    std::vector<WorkNumberSubtract1PatternMaster> rows;
    for (auto [left, right] : facts) rows.emplace_back(left, right, left - right);
    return Round::Problems(std::move(rows));
}

// Every round-ten fact from 20 to 90, as the shipped table holds them.
std::vector<std::pair<int, int>> AllRoundTens() {
    std::vector<std::pair<int, int>> facts;
    for (int left = 20; left <= 90; left += 10)
        for (int right = 10; right < left; right += 10) facts.push_back({left, right});
    return facts;
}

std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return "";
}

// Over eight tasks on a minuend that has every result, no result repeats; the minuend of a one-minuend
// task is that minuend every time.
TEST(NumberSubtractRoundNumberUtils, ResultsDoNotRepeatWithinAWorkScene) {
    Scene scene;
    const Round::Tasks tasks({WorkTaskPatternMaster(3, {90})});
    const Round::Problems problems = Table(AllRoundTens());
    std::set<int> results;
    for (int k = 0; k < 8; ++k) {
        const WorkNumberSubtract1PatternMaster p = Round::GetPatternMaster(tasks, TASKS, problems, 3);
        EXPECT_EQ(p.LeftNumber(), 90);
        EXPECT_EQ(p.LeftNumber() - p.RightNumber(), p.ResultNumber());
        results.insert(p.ResultNumber());
    }
    EXPECT_EQ(results, std::set<int>(Round::RESULT_NUMBERS.begin(), Round::RESULT_NUMBERS.end()));
}

// A minuend with one result is served whatever results the scene has used; the minuends of a task
// come each once before any repeats.
TEST(NumberSubtractRoundNumberUtils, AMinuendWithOneResultIsFoundAfterThatResultWasUsed) {
    Scene scene;
    const Round::Tasks tasks({WorkTaskPatternMaster(1, {90}), WorkTaskPatternMaster(2, {20, 30, 40})});
    const Round::Problems problems = Table({{90, 10}, {20, 10}, {30, 10}, {30, 20}, {40, 30}});
    for (int k = 0; k < 12; ++k) {
        const WorkNumberSubtract1PatternMaster p = Round::GetPatternMaster(tasks, TASKS, problems, 1);
        EXPECT_EQ(p.ResultNumber(), 80);
        UsedValuesStatic2::Get(Round::RESULT_NUMBERS);  // another draw of the scene in between
    }
    std::multiset<int> minuends;
    for (int k = 0; k < 3; ++k) minuends.insert(Round::GetPatternMaster(tasks, TASKS, problems, 2).LeftNumber());
    EXPECT_EQ(minuends, (std::multiset<int>{20, 30, 40}));
}

// Tables the draw could not end on are refused before anything is drawn, naming table, task and minuend.
TEST(NumberSubtractRoundNumberUtils, RowsTheProblemsCannotServeAreRefusedNamingTaskAndMinuend) {
    Scene scene;
    // 100 - 10 leaves 90, past the results; 50 - 5 takes no whole ten; 60 has no problem at all.
    const Round::Problems problems = Table({{20, 10}, {100, 10}, {50, 5}});
    struct Case {
        const char* what;
        std::vector<int> minuends;
        std::string named;
    };
    const std::vector<Case> cases{
        {"a minuend without a problem", {20, 60}, TASKS + ": task 7: no round-ten problem leaving 10 to 80 from the minuend 60"},
        {"a result past 80", {100}, "task 7: no round-ten problem leaving 10 to 80 from the minuend 100"},
        {"a subtrahend that is no whole ten", {50}, "task 7: no round-ten problem leaving 10 to 80 from the minuend 50"},
        {"no minuend", {}, "task 7 has no minuend"},
    };
    for (const Case& c : cases) {
        const Round::Tasks tasks({WorkTaskPatternMaster(1, {20}), WorkTaskPatternMaster(7, c.minuends)});
        const std::string message = Message([&] { Round::GetPatternMaster(tasks, TASKS, problems, 1); });
        EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": " << message;
    }
    const Round::Tasks tasks({WorkTaskPatternMaster(1, {20})});
    EXPECT_NE(Message([&] { Round::GetPatternMaster(tasks, TASKS, problems, 9); }).find("task id 9"), std::string::npos);
}

// Every shipped round-ten work's task rows draw from its problem table: each task its missions play has
// a row, every minuend a problem leaving 10 to 80, and the line works' minuends and results sit on their line.
TEST(NumberSubtractRoundNumberContent, EveryShippedTaskHasAProblemForEachMinuend) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (int variant : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
        const std::string workId = "number_subtract_round_number_" + std::to_string(variant);
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow row(workId + "_1");
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
        const auto problems = Round::Problems::Load(row.Row().TablePath("problems"));
        ASSERT_NO_THROW(Round::CheckTasks(tasks->All(), row.Row().TablePath("tasks"), *problems));
        for (int taskId : SubtractShippedRows::MissionTaskIds(workId)) {
            const WorkTaskPatternMaster* task = nullptr;
            for (const auto& t : tasks->All())
                if (t.TaskId() == taskId) task = &t;
            ASSERT_NE(task, nullptr) << "task " << taskId;
            // The arrow's line is the template's nine numerals from 10.
            const bool onLine = row.Row().Kind().FindParam("line_start") != nullptr;
            for (const WorkNumberSubtract1PatternMaster* p : Round::TaskProblems(*task, *problems)) {
                EXPECT_EQ(p->LeftNumber() % 10, 0) << p->FormulaTextWithResultNumber();
                if (!onLine) continue;
                EXPECT_GE(p->ResultNumber(), row.Row().Int("line_start")) << p->FormulaTextWithResultNumber();
                EXPECT_LE(p->LeftNumber(), row.Row().Int("line_end")) << p->FormulaTextWithResultNumber();
            }
        }
    }
}

}  // namespace
