/*
 * Checks that the shipped tables can fill the addition mazes. TablesOf finds a work's task and
 * formula tables through its shipped row, and the fixture supplies the grid layouts and the check
 * on task ids. Formula mazes need enough matching formulas to give each cell its own, while result
 * mazes need formulas for the asked total and for a total one away. The remaining tests cover the
 * sums up to a hundred and the task ids in the mission table, whose range of 1 to 50 relies on the
 * id check made here.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionMazeTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"

namespace MyProject {
namespace {

namespace Works = NumberAdditionMazeWorks;

// The two tables a shipped maze row names, found by the class name the work was known by.
struct Tables {
    std::string master;
    std::string formulas;
};
Tables TablesOf(const std::string& controller) {
    for (const WorkRow& row : WorkRows::Shipped().Rows())
        if (row.Name() == controller + "Controller") return {row.TablePath("tasks"), row.TablePath("formulas")};
    // ADD_FAILURE records the failure and carries on, which is needed because gtest's FAIL cannot
    // be used in a function that returns a value. The caller then gets two empty paths.
    ADD_FAILURE() << "no shipped row named " << controller;
    return {};
}

// Members are initialised in the order they are declared, so the shipped root is in place before
// the grids are loaded from it. Swapping the two would load the grids without it.
struct ShippedMazes : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::shared_ptr<WorkGridMaze1PatternMasterTableObject> grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");

    // The most cells a layout of the task's size has: maze core 1 needs a formula of its own for each.
    int MostCells(const IHasColumnRow& task) const {
        // Layouts of 9 and 12 cells give 12, so a task has to suit the largest layout it might
        // get. With no layout the result is 0, which any number of formulas would satisfy, so the
        // callers first assert that a layout exists.
        int most = 0;
        for (const WorkGridMaze1PatternMaster* layout : grids->GetPatternMasters(task)) most = std::max(most, layout->CellCount());
        return most;
    }
    template <class TaskRow>
    void ExpectFiftyTasks(const std::vector<TaskRow>& rows, const std::string& table) const {
        std::set<int> ids;
        for (const TaskRow& row : rows) ids.insert(row.TaskId());
        // The set drops repeated ids, so a repeat leaves it smaller than the list of rows.
        EXPECT_EQ(ids.size(), rows.size()) << table << " repeats a task id";
        // Comparing with the full set of 1 to 50 catches gaps as well as strays: ids 1 to 49 plus
        // 51 are fifty different ids and still fail.
        EXPECT_EQ(ids, [] {
            std::set<int> all;
            for (int id = 1; id <= 50; ++id) all.insert(id);
            return all;
        }()) << table;
    }
};

TEST_F(ShippedMazes, EveryFormulaMazeTaskHasALayoutAndAFormulaForEachCell) {
    // The pointer parameter only tells the lambda which formula type to load. It is unnamed and
    // never read, so the callers pass a typed null.
    const auto check = [&]<class Formula>(const char* controller, Formula*) {
        const Tables tables = TablesOf(controller);
        const auto tasks = WorkTaskMazeMaster::LoadTableObject(tables.master);
        const auto formulas = WorkNumberPatternMasterTableObject<Formula>::Load(tables.formulas);
        ExpectFiftyTasks(tasks->All(), tables.master);
        for (const WorkTaskMazeMaster& task : *tasks) {
            // A failed ASSERT returns from this lambda only, so the other controllers are still
            // checked afterwards.
            ASSERT_FALSE(grids->GetPatternMasters(task).empty()) << controller << " task " << task.TaskId();
            // KeptByPatternTotals gives the formulas this task may use. If its largest layout has
            // 12 cells, 11 formulas are too few and 12 are just enough.
            EXPECT_GE(static_cast<int>(Works::KeptByPatternTotals(task, *formulas).size()), MostCells(task)) << controller << " task " << task.TaskId();
        }
    };
    check("NumberAdditionMaze1", static_cast<WorkNumberAddition1PatternMaster*>(nullptr));
    check("NumberAdditionCarryUpMaze1", static_cast<WorkNumberAddition1PatternMaster*>(nullptr));
    check("NumberAdditionUpToHundredMaze1", static_cast<WorkNumberAddition1PatternMaster*>(nullptr));
    check("NumberAdditionThreeMaze1", static_cast<WorkNumberAdditionThree1PatternMaster*>(nullptr));
    check("NumberAdditionThreeCarryUpMaze1", static_cast<WorkNumberAdditionThree1PatternMaster*>(nullptr));
    // These two works have task row types of their own and choose formulas by first number as well
    // as by total, so they cannot go through the check above.
    for (const char* controller : {"NumberAdditionOfTenMaze1", "NumberAdditionUpToTwentyMaze1"}) {
        const Tables tables = TablesOf(controller);
        const auto formulas = WorkNumberAddition1PatternMasterTableObject::Load(tables.formulas);
        // Takes the loaded table as a generic argument because the two works load different types.
        // Inside this loop it hides the outer check.
        const auto check = [&](const auto& tasks) {
            ExpectFiftyTasks(tasks->All(), tables.master);
            for (const auto& task : *tasks) {
                ASSERT_FALSE(grids->GetPatternMasters(task).empty()) << controller << " task " << task.TaskId();
                EXPECT_GE(static_cast<int>(Works::KeptByFirstAndTotals(task, *formulas).size()), MostCells(task)) << controller << " task " << task.TaskId();
            }
        };
        // The row type is fixed at compile time, so the loader has to be picked by controller
        // name. A further work added to the list above would fall into the else branch and be read
        // as the up-to-twenty type.
        if (std::string(controller) == "NumberAdditionOfTenMaze1") check(WorkNumberAdditionOfTenMaze1Master::LoadTableObject(tables.master));
        else check(WorkNumberAdditionUpToTwentyMaze1Master::LoadTableObject(tables.master));
    }
}

TEST_F(ShippedMazes, EveryResultMazeTotalHasAdditionsAndAdditionsAStepAway) {
    const auto check = [&]<class Formula>(const char* controller, Formula*) {
        const Tables tables = TablesOf(controller);
        const auto tasks = WorkTaskMazeMaster::LoadTableObject(tables.master);
        const auto formulas = WorkNumberPatternMasterTableObject<Formula>::Load(tables.formulas);
        ExpectFiftyTasks(tasks->All(), tables.master);
        // Counts the formulas with a given result. ResultNumber is available on the formulas of
        // two and of three numbers alike, so one lambda serves both.
        const auto count = [&](int total) {
            return std::count_if(formulas->All().begin(), formulas->All().end(), [&](const auto& f) { return f.ResultNumber() == total; });
        };
        for (const WorkTaskMazeMaster& task : *tasks) {
            ASSERT_FALSE(grids->GetPatternMasters(task).empty()) << controller << " task " << task.TaskId();
            ASSERT_FALSE(task.PatternIds().empty()) << controller << " task " << task.TaskId();
            for (int total : task.PatternIds()) {
                EXPECT_GE(count(total), 1) << controller << " task " << task.TaskId() << " total " << total;
                // One side is enough: for a total of 7, formulas making 6 or 8 will do. This
                // matters at the ends of a table, where a total may have a neighbour on one side
                // only.
                EXPECT_GE(count(total - 1) + count(total + 1), 1) << controller << " task " << task.TaskId() << " total " << total;
            }
        }
    };
    check("NumberAdditionResultMaze1", static_cast<WorkNumberAddition1PatternMaster*>(nullptr));
    check("NumberAdditionThreeResultMaze1", static_cast<WorkNumberAdditionThree1PatternMaster*>(nullptr));
}

// The mission table is read once per process: with the contents every work test passes.
TEST_F(ShippedMazes, TheSumsUpToAHundredCarryNothing) {
    const auto formulas = WorkNumberAddition1PatternMasterTableObject::Load(TablesOf("NumberAdditionUpToHundredMaze1").formulas);
    // An empty table would pass the loop below without checking anything.
    ASSERT_FALSE(formulas->All().empty());
    for (const WorkNumberAddition1PatternMaster& f : *formulas) {
        // The total is stored in the row beside its two parts, so it is checked against them, not
        // assumed.
        EXPECT_EQ(f.LeftNumber() + f.RightNumber(), f.TotalNumber()) << f.FormulaTextWithResultNumber();
        EXPECT_LE(f.TotalNumber(), 100) << f.FormulaTextWithResultNumber();
        EXPECT_GE(f.RightNumber(), 1) << f.FormulaTextWithResultNumber();
        // Only the ones digits are added: 34 + 25 gives 4 + 5 = 9 and passes, while 38 + 25 gives
        // 13 and fails. The tens may still fill up to a hundred, as in 60 + 40.
        EXPECT_LE(f.LeftNumber() % 10 + f.RightNumber() % 10, 9) << f.FormulaTextWithResultNumber();
    }
}

// Uses a suite name of its own because gtest does not allow TEST and TEST_F to share one, and this
// test takes its tables from the resources object, not from the fixture.
TEST(ShippedMazeMissions, TheMissionsAskOnlyTasksTheTablesHold) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    for (const char* work : {"number_addition_maze_1", "number_addition_carry_up_maze_1", "number_addition_of_ten_maze_1",
                             "number_addition_up_to_twenty_maze_1", "number_addition_result_maze_1", "number_addition_three_maze_1",
                             "number_addition_three_carry_up_maze_1", "number_addition_three_result_maze_1",
                             "number_addition_up_to_hundred_maze_1"}) {
        int tasks = 0;
        for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
            if (row.WorkId() != work) continue;
            ++tasks;
            // The bounds stand in for a lookup in each task table: the tests above show that the
            // tables hold exactly the ids 1 to 50.
            EXPECT_GE(row.TaskId(), 1) << work;
            EXPECT_LE(row.TaskId(), 50) << work;
        }
        // Fifty rows are expected for each work. A misspelt or missing work id would match none
        // and fail here, where the range checks alone would have passed.
        EXPECT_EQ(tasks, 50) << work;
    }
}

}  // namespace
}  // namespace MyProject
