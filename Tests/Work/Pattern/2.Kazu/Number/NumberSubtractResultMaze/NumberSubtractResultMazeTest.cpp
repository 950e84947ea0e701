// The subtraction result mazes: the road's subtractions give the asked target, the others one more or
// one less, every number taken is one of the task's, and rows that leave a target without subtractions
// are refused by task.
#include <regex>
#include <set>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMaze1/NumberSubtractResultMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractThreeResultMaze1/NumberSubtractThreeResultMaze1Controller.h"

namespace MyProject {
namespace {

using Core = NumberSubtractResultMazeCore1Controller;
using Two = NumberSubtractResultMaze1::NumberSubtractResultMaze1Controller;
using Three = NumberSubtractThreeResultMaze1::NumberSubtractThreeResultMaze1Controller;
using TaskRow = WorkNumberSubtractResultMaze1Master;
namespace Works = NumberSubtractResultMazeWorks;

template <class Work>
void ExpectTheRoadGivesTheTarget(const char* templatePath, const char* workId, int taskId, size_t terms) {
    SCOPED_TRACE(std::string(workId) + " task " + std::to_string(taskId));
    AdditionCoreTest::Board b;
    auto* work = NumberMazeTest::SetUpTask<Work>(b, templatePath, workId, taskId);
    const auto tasks = TaskRow::LoadTableObject(work->m_masterTable);
    const TaskRow& task = tasks->All()[static_cast<size_t>(taskId - 1)];
    // The title names the target: the number between the fixed words, its reading between the fixed voices.
    const std::vector<int> titleNumbers = NumberMazeTest::TextNumbers(b.host.title.text);
    ASSERT_EQ(titleNumbers.size(), 1u) << b.host.title.text;
    const int target = titleNumbers[0];
    EXPECT_TRUE(Works::Contains(task.ResultNumbers(), target));
    EXPECT_EQ(b.host.title.text, Core::Title(target));
    EXPECT_NE(b.host.title.text.find("<style=em>" + std::to_string(target) + "</style>"), std::string::npos);
    EXPECT_EQ(b.host.title.voiceFileNames, Core::TitleVoices(target));

    // Only the short 3 x 2 grids take the override; the others keep the grid maze core's scale for their rows.
    const GridMazeCore::GridMazeCore1::GridMazeCore1Controller& grid = *work->m_coreController->m_coreController;
    const float scale = grid.Maze()->GetNode()->LocalScale().x;
    if (task.Column() == 3 && task.Row() == 2) EXPECT_FLOAT_EQ(scale, work->m_coreController->m_overrideScale);
    else EXPECT_NE(scale, work->m_coreController->m_overrideScale) << "the grid maze core's own scale for " << task.Row() << " rows";

    const std::vector<NumberSubtractResultMazeCore1::MazeCell*> cells = AdditionCoreTest::Shown<NumberSubtractResultMazeCore1::MazeCell>(b.root);
    const std::vector<int> road = NumberMazeTest::PathCells(*work->m_coreController->m_coreController);
    const std::set<int> onRoad(road.begin(), road.end());
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const std::string text = AdditionCoreTest::TextOf(const_cast<Platform::TextMesh*>(cells[static_cast<size_t>(i)]->FormulaText()));
        EXPECT_EQ(std::regex_replace(text, std::regex("<[^>]*>"), "").find('='), std::string::npos) << "cell " << i << " shows a result: " << text;
        const std::vector<int> n = NumberMazeTest::TextNumbers(text);
        ASSERT_EQ(n.size(), terms) << "cell " << i;
        int difference = n[0];
        for (size_t k = 1; k < n.size(); ++k) {
            difference -= n[k];
            EXPECT_TRUE(Works::Contains(task.SecondNumbers(), n[k])) << "cell " << i << " takes " << n[k];
        }
        if (onRoad.contains(i)) EXPECT_EQ(difference, target) << "road cell " << i;
        else EXPECT_TRUE(difference == target - 1 || difference == target + 1) << "cell " << i << " gives " << difference;
    }
}

TEST(NumberSubtractResultMazes, TheRoadGivesTheAskedTargetAndEveryOtherCellOneMoreOrLess) {
    for (int taskId : {1, 46}) {
        ExpectTheRoadGivesTheTarget<Two>("Work/Common/NumberSubtractMaze/NumberSubtractResultMaze1", "number_subtract_result_maze_1", taskId, 2);
        ExpectTheRoadGivesTheTarget<Three>("Work/Common/NumberSubtractMaze/NumberSubtractThreeResultMaze1", "number_subtract_three_result_maze_1", taskId, 3);
    }
}

TEST(NumberSubtractResultMazes, RowsThatLeaveATargetWithoutSubtractionsAreRefusedByTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto formulas = Works::Formulas<Two>::Load("Master/work_number_subtract_1_pattern");
    const auto three = Works::Formulas<Three>::Load("Master/work_number_subtract_three_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    struct Case {
        TaskRow bad;
        const char* why;
    };
    // The two-number table starts from 20 at most: 15 + 9 is past it.
    for (const Case& c : {Case{TaskRow(9, 3, 3, {1}, {}, {}), "no target"}, Case{TaskRow(9, 3, 3, {1}, {-1}, {}), "target -1"},
                          Case{TaskRow(9, 3, 3, {9}, {15}, {}), "target 15 has 0 subtractions"}, Case{TaskRow(9, 9, 1, {1}, {5}, {}), "no stored grid"}}) {
        const MasterTableObject<TaskRow> tasks({TaskRow(1, 3, 3, {1, 2}, {5}, {4, 6}), c.bad});
        try {
            Works::Validate<Two>(tasks, "result rows", *formulas, *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("result rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // Three numbers need both taken numbers listed: 9 - 2 - 3 never counts for (1, 2).
    const MasterTableObject<TaskRow> threes({TaskRow(1, 3, 3, {1, 2}, {4}, {})});
    EXPECT_NO_THROW(Works::Validate<Three>(threes, "three rows", *three, *grids));
    for (const auto* formula : Works::WithResult<Three>(threes.All()[0], *three, 3, 5))
        EXPECT_TRUE(formula->SecondNumber() <= 2 && formula->ThirdNumber() <= 2) << formula->FirstNumber() << "-" << formula->SecondNumber() << "-"
                                                                              << formula->ThirdNumber();
}

template <class Work>
void ExpectShippedRowsFill(const char* templatePath, const char* workId) {
    SCOPED_TRACE(workId);
    AdditionCoreTest::Board b;
    auto* work = b.Make<Work>(templatePath);
    ASSERT_NE(work, nullptr);
    const auto tasks = TaskRow::LoadTableObject(work->m_masterTable);
    EXPECT_NO_THROW(Works::Validate<Work>(*tasks, work->m_masterTable, *Works::Formulas<Work>::Load(work->m_formulaMasterTable),
                                          *WorkGridMaze1PatternMasterTableObject::Load(work->m_coreController->m_gridPatternMasterTable)));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(workId, tasks->All());
}

TEST(NumberSubtractResultMazeContent, EveryShippedTargetHasSubtractionsAndNeighbours) {
    ExpectShippedRowsFill<Two>("Work/Common/NumberSubtractMaze/NumberSubtractResultMaze1", "number_subtract_result_maze_1");
    ExpectShippedRowsFill<Three>("Work/Common/NumberSubtractMaze/NumberSubtractThreeResultMaze1", "number_subtract_three_result_maze_1");
}

}  // namespace
}  // namespace MyProject
