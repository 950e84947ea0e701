// The shipped number maze rows: every row passes the load check, every size and first number it can
// draw gives a path to the goal with every distractor off the steps of its path neighbours, and each
// work has ten missions of five tasks.
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Master/Generated/Scripts/Runtime/WorkNumberCountMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Scripts/NumberHowToCountMaze1/NumberHowToCountMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountMaze/Scripts/NumberUpToTenMaze1/NumberUpToTenMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Master/Generated/Scripts/Runtime/WorkNumberMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Scripts/NumberMaze1/NumberMaze1Controller.h"

namespace MyProject {
namespace {

using NumberMaze1::GridMazeData;
using NumberMaze1::NumberMaze1Controller;

// Goes through the full product of widths, heights and start numbers a row allows, so a fault in
// one combination cannot hide behind a lucky draw. For each combination one maze is made and all
// its off-path cells are checked.
TEST(NumberMazeContent, EveryStepRowDrawsOnlyTraceableMazes) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow work("number_maze_1_1");
    auto* screen = b.Make<NumberMaze1Controller>(work.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const std::string& table = work.Row().TablePath("tasks");
    const auto rows = WorkNumberMaze1Master::LoadTableObject(table);
    ASSERT_FALSE(rows->All().empty());
    // The check needs the number of scales on the made screen, which is why the screen is built
    // first. A refused table ends the test here, before the loops use its rows.
    ASSERT_NO_THROW(NumberMaze1Controller::Validate(*rows, table, screen->m_scales.size()));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("number_maze_1", rows->All());

    // A fixed seed makes what is drawn from this generator the same on each run, so a failing task
    // and cell can be found again.
    Sorvel::RandomUtils::InitState(7);
    for (const WorkNumberMaze1Master& row : rows->All()) {
        for (int column : row.Columns())
            for (int height : row.Rows())
                for (int start : row.StartNumbers()) {
                    // Cells are counted row by row, so a row times the width is its leftmost cell
                    // and adding the width less one gives its rightmost. With 4 columns, a first
                    // row of 1 starts the path at cell 4 and a last row of 2 ends it at cell 11.
                    const int first = NumberMaze1Controller::DrawRow(row.FirstRow(), height) * column;
                    const int last = NumberMaze1Controller::DrawRow(row.LastRow(), height) * column + column - 1;
                    const GridMazeData numbers = GridMazeData(1, 1, column, height, first, last).Renumbered(start, row.AddNumber());
                    const int lastNumber = numbers.Grid()[static_cast<size_t>(last)];
                    // A cell holding 0 counts as off the path below, so the goal must hold more
                    // than 0. A path from 10 with a step of -2 would break this on its sixth cell:
                    // 10, 8, 6, 4, 2, 0.
                    EXPECT_GT(lastNumber, 0) << "task " << row.TaskId();
                    for (int i = 0; i < numbers.CellCount(); ++i) {
                        if (numbers.Grid()[static_cast<size_t>(i)] != 0) continue;
                        const int shown = NumberMaze1Controller::Distractor(numbers, i, row.AddNumber(), start, lastNumber);
                        for (int v : numbers.GetAdjoinNumbers(i)) {
                            // Neighbours without a path number have no next step that a distractor
                            // could imitate.
                            if (v <= 0) continue;
                            // With a step of 2, a distractor beside a path cell showing 6 must not
                            // show 8, or the child would see two right ways to go on from the 6.
                            EXPECT_NE(shown, v + row.AddNumber()) << "task " << row.TaskId() << " cell " << i << " shows the step after " << v;
                        }
                    }
                }
    }
}

// The rule in the test's name is left to Validate, which throws on a row it refuses; nothing here
// looks at the things or words itself.
TEST(NumberMazeContent, EveryCountingWordRowHasAThingAndTheWordsOfItsLongestPath) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow work("number_how_to_count_maze_1_1");
    const std::string& table = work.Row().TablePath("tasks");
    const auto rows = WorkNumberHowToCountMaze1Master::LoadTableObject(table);
    // An empty table would give a row by row check nothing to refuse, so it must fail on its own.
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(NumberHowToCountMaze1Controller::Validate(*rows, table));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("number_how_to_count_maze_1", rows->All());
}

TEST(NumberMazeContent, EveryCountRowHasLayoutsOfItsSizeAndArrangementsForEveryCount) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow work("number_up_to_ten_maze_1_1");
    // The screen is made for its two areas, which the load check takes along with the rows.
    auto* screen = b.Make<NumberUpToTenMaze1Controller>(work.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const std::string& table = work.Row().TablePath("tasks");
    const auto rows = WorkNumberUpToTenMaze1Master::LoadTableObject(table);
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(NumberUpToTenMaze1Controller::Validate(*rows, table, screen->Area(), screen->AreaTen()));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("number_up_to_ten_maze_1", rows->All());
    // The layouts are in a table of their own, and a task row is the key to the ones that suit it.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load(work.Row().TablePath("grids"));
    for (const WorkNumberUpToTenMaze1Master& row : rows->All()) {
        const auto& patterns = grids->GetPatternMasters(row);
        EXPECT_GE(patterns.size(), 4u) << "task " << row.TaskId() << ": a size with few layouts repeats them";
        // The comparison is strict because a path as long as the grid fills it: a layout of 9
        // cells may number up to 8, which leaves one cell over, but not up to 9.
        for (const WorkGridMaze1PatternMaster* grid : patterns)
            EXPECT_LT(grid->MaxNumber(), grid->CellCount()) << "layout " << grid->PatternId() << " leaves no cell for another count";
    }
}

}  // namespace
}  // namespace MyProject
