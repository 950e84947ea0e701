// The subtraction mazes: the road shows true subtractions, no other cell a true one (a wrong result of 0
// would be true for 1 - 1), each work keeps the subtractions its rule allows, and rows whose pool cannot
// fill a grid of their size are refused by task.
#include <set>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractCarryDownMaze1/NumberSubtractCarryDownMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMaze1/NumberSubtractMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractTenMaze1/NumberSubtractTenMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractThreeMaze1/NumberSubtractThreeMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractUpToHundredMaze1/NumberSubtractUpToHundredMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractUpToNineteenMaze1/NumberSubtractUpToNineteenMaze1Controller.h"

namespace MyProject {
namespace {

using Core = NumberSubtractMazeCore1Controller;
using Maze1 = NumberSubtractMaze1::NumberSubtractMaze1Controller;
using Ten = NumberSubtractTenMaze1::NumberSubtractTenMaze1Controller;
using Three = NumberSubtractThreeMaze1::NumberSubtractThreeMaze1Controller;
namespace Works = NumberSubtractMazeWorks;

TEST(NumberSubtractMazeCore1, AWrongResultIsOneOffAtLeastOneBelowTheFirstNumberAndNeverTheTrueOne) {
    struct Case {
        int first, result;
        std::set<int> shown;
    };
    for (const Case& c : {Case{5, 1, {2}}, Case{5, 5, {4}}, Case{10, 9, {8}}, Case{1, 1, {0}}, Case{12, 9, {8, 10}}, Case{1, 0, {1}}, Case{0, 0, {1}},
                          Case{3, 0, {1}}}) {
        std::set<int> seen;
        for (int draw = 0; draw < 100; ++draw) seen.insert(Core::WrongResult(c.result, c.first));
        EXPECT_EQ(seen, c.shown) << c.first << " - ... = " << c.result;
        EXPECT_FALSE(seen.contains(c.result)) << "a true subtraction off the road";
    }
}

// Sets up one shipped task and checks every cell: numbers of the task's pool, true on the road only,
// no subtraction on two cells, the one title of the subtraction mazes.
template <class Work>
void ExpectTrueOnlyOnTheRoad(const char* templatePath, const char* workId, int taskId, size_t terms) {
    SCOPED_TRACE(std::string(workId) + " task " + std::to_string(taskId));
    AdditionCoreTest::Board b;
    auto* work = NumberMazeTest::SetUpTask<Work>(b, templatePath, workId, taskId);
    const auto tasks = Work::TaskRow::LoadTableObject(work->m_masterTable);
    const auto formulas = Works::Formulas<Work>::Load(work->m_formulaMasterTable);
    std::set<std::vector<int>> pool;
    for (const auto* formula : Works::Pool<Work>(tasks->All()[static_cast<size_t>(taskId - 1)], *formulas)) pool.insert(formula->NumbersWithoutResult());
    const std::vector<NumberSubtractMazeCore1::MazeCell*> cells = AdditionCoreTest::Shown<NumberSubtractMazeCore1::MazeCell>(b.root);
    const std::vector<int> road = NumberMazeTest::PathCells(*work->m_coreController->m_coreController);
    const std::set<int> onRoad(road.begin(), road.end());
    std::set<std::vector<int>> shown;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        std::vector<int> n = NumberMazeTest::TextNumbers(AdditionCoreTest::TextOf(const_cast<Platform::TextMesh*>(cells[static_cast<size_t>(i)]->FormulaText())));
        ASSERT_EQ(n.size(), terms + 1) << "cell " << i;
        const int result = n.back();
        n.pop_back();
        int difference = n[0];
        for (size_t k = 1; k < n.size(); ++k) difference -= n[k];
        EXPECT_TRUE(pool.contains(n)) << "cell " << i << ": not a subtraction of the task";
        EXPECT_EQ(difference == result, onRoad.contains(i)) << "cell " << i << " shows " << difference << " as " << result;
        EXPECT_TRUE(shown.insert(n).second) << "a subtraction on two cells";
    }
    EXPECT_EQ(b.host.title.text, Core::TITLE);
    EXPECT_EQ(b.host.title.voiceFileNames, std::vector<std::string>{Core::TITLE_VOICE});
}

TEST(NumberSubtractMazes, TheRoadShowsTrueSubtractionsOfTheTaskAndNoOtherCellDoes) {
    for (int taskId : {1, 46}) {
        ExpectTrueOnlyOnTheRoad<Maze1>("Work/Common/NumberSubtractMaze/NumberSubtractMaze1", "number_subtract_maze_1", taskId, 2);
        ExpectTrueOnlyOnTheRoad<NumberSubtractUpToNineteenMaze1::NumberSubtractUpToNineteenMaze1Controller>(
            "Work/Common/NumberSubtractMaze/NumberSubtractUpToNineteenMaze1", "number_subtract_up_to_nineteen_maze_1", taskId, 2);
        ExpectTrueOnlyOnTheRoad<NumberSubtractUpToHundredMaze1::NumberSubtractUpToHundredMaze1Controller>(
            "Work/Common/NumberSubtractMaze/NumberSubtractUpToHundredMaze1", "number_subtract_up_to_hundred_maze_1", taskId, 2);
        ExpectTrueOnlyOnTheRoad<NumberSubtractCarryDownMaze1::NumberSubtractCarryDownMaze1Controller>(
            "Work/Common/NumberSubtractMaze/NumberSubtractCarryDownMaze1", "number_subtract_carry_down_maze_1", taskId, 2);
        ExpectTrueOnlyOnTheRoad<Ten>("Work/Common/NumberSubtractMaze/NumberSubtractTenMaze1", "number_subtract_ten_maze_1", taskId, 2);
        ExpectTrueOnlyOnTheRoad<Three>("Work/Common/NumberSubtractMaze/NumberSubtractThreeMaze1", "number_subtract_three_maze_1", taskId, 3);
    }
}

TEST(NumberSubtractMazes, EachWorkKeepsTheSubtractionsItsRowAllows) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto one = Works::Formulas<Ten>::Load("Master/work_number_subtract_1_pattern");
    const auto three = Works::Formulas<Three>::Load("Master/work_number_subtract_three_1_pattern");
    auto described = [](const auto& pool) {
        std::set<std::vector<int>> out;
        for (const auto* formula : pool) out.insert(formula->NumbersWithoutResult());
        return out;
    };
    // Empty lists limit nothing: every subtraction from 10.
    EXPECT_EQ(Works::Pool<Ten>(Ten::TaskRow(1, 3, 3, {10}, {}, {}), *one).size(), 11u);
    EXPECT_EQ(described(Works::Pool<Ten>(Ten::TaskRow(1, 3, 3, {10}, {2, 3}, {}), *one)), (std::set<std::vector<int>>{{10, 2}, {10, 3}}));
    EXPECT_EQ(described(Works::Pool<Ten>(Ten::TaskRow(1, 3, 3, {10, 12}, {}, {8}), *one)), (std::set<std::vector<int>>{{10, 2}, {12, 4}}));
    // Pattern ids are first numbers, not row ids.
    EXPECT_EQ(described(Works::Pool<Maze1>(WorkTaskMazeMaster(1, 3, 3, {2}), *Works::Formulas<Maze1>::Load("Master/work_number_subtract_1_pattern"))),
              (std::set<std::vector<int>>{{2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(described(Works::Pool<Three>(WorkTaskMazeMaster(1, 3, 3, {4}), *three)), (std::set<std::vector<int>>{{4, 1, 1}, {4, 1, 2}, {4, 2, 1}, {4, 1, 3},
                                                                                                                  {4, 3, 1}, {4, 2, 2}}));
}

TEST(NumberSubtractMazes, RowsWhosePoolCannotFillTheirGridAreRefusedByTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto formulas = Works::Formulas<Maze1>::Load("Master/work_number_subtract_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    struct Case {
        WorkTaskMazeMaster bad;
        const char* why;
    };
    // First number 7 gives eight subtractions, fewer than the nine cells of a 3 x 3 grid.
    for (const Case& c : {Case{WorkTaskMazeMaster(9, 3, 3, {7}), "8 subtractions for a maze of 9 cells"},
                          Case{WorkTaskMazeMaster(9, 9, 1, {7, 8}), "no stored grid"}}) {
        const MasterTableObject<WorkTaskMazeMaster> tasks({WorkTaskMazeMaster(1, 3, 3, {5, 6}), c.bad});
        try {
            Works::Validate<Maze1>(tasks, "subtraction rows", *formulas, *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("subtraction rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

template <class Work>
void ExpectShippedRowsFill(const char* templatePath, const char* workId) {
    SCOPED_TRACE(workId);
    AdditionCoreTest::Board b;
    auto* work = b.Make<Work>(templatePath);
    ASSERT_NE(work, nullptr);
    const auto tasks = Work::TaskRow::LoadTableObject(work->m_masterTable);
    const auto formulas = Works::Formulas<Work>::Load(work->m_formulaMasterTable);
    EXPECT_NO_THROW(Works::Validate<Work>(*tasks, work->m_masterTable, *formulas,
                                          *WorkGridMaze1PatternMasterTableObject::Load(work->m_coreController->m_gridPatternMasterTable)));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, tasks->All());
    for (const auto& task : tasks->All())
        for (const auto* formula : Works::Pool<Work>(task, *formulas))
            for (int draw = 0; draw < 4; ++draw)
                EXPECT_NE(Core::WrongResult(formula->ResultNumber(), formula->FirstNumber()), formula->ResultNumber()) << "task " << task.TaskId();
}

TEST(NumberSubtractMazeContent, EveryShippedRowFillsItsGridsAndNoWrongResultIsTrue) {
    ExpectShippedRowsFill<Maze1>("Work/Common/NumberSubtractMaze/NumberSubtractMaze1", "number_subtract_maze_1");
    ExpectShippedRowsFill<NumberSubtractUpToNineteenMaze1::NumberSubtractUpToNineteenMaze1Controller>(
        "Work/Common/NumberSubtractMaze/NumberSubtractUpToNineteenMaze1", "number_subtract_up_to_nineteen_maze_1");
    ExpectShippedRowsFill<NumberSubtractUpToHundredMaze1::NumberSubtractUpToHundredMaze1Controller>(
        "Work/Common/NumberSubtractMaze/NumberSubtractUpToHundredMaze1", "number_subtract_up_to_hundred_maze_1");
    ExpectShippedRowsFill<NumberSubtractCarryDownMaze1::NumberSubtractCarryDownMaze1Controller>(
        "Work/Common/NumberSubtractMaze/NumberSubtractCarryDownMaze1", "number_subtract_carry_down_maze_1");
    ExpectShippedRowsFill<Ten>("Work/Common/NumberSubtractMaze/NumberSubtractTenMaze1", "number_subtract_ten_maze_1");
    ExpectShippedRowsFill<Three>("Work/Common/NumberSubtractMaze/NumberSubtractThreeMaze1", "number_subtract_three_maze_1");
}

}  // namespace
}  // namespace MyProject
