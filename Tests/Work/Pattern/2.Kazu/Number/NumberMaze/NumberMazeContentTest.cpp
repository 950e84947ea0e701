// The shipped number maze rows: every row passes the load check, every size and first number it can
// draw gives a path to the goal with every distractor off the steps of its path neighbours, and each
// work has ten missions of five tasks.
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Master/Generated/Scripts/Runtime/WorkNumberMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Scripts/NumberMaze1/NumberMaze1Controller.h"

namespace MyProject {
namespace {

using NumberMaze1::GridMazeData;
using NumberMaze1::NumberMaze1Controller;

TEST(NumberMazeContent, EveryStepRowDrawsOnlyTraceableMazes) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<NumberMaze1Controller>("Work/Common/NumberMaze/NumberMaze1");
    ASSERT_NE(work, nullptr);
    const auto rows = WorkNumberMaze1Master::LoadTableObject(work->m_masterTable);
    ASSERT_FALSE(rows->All().empty());
    ASSERT_NO_THROW(NumberMaze1Controller::Validate(*rows, work->m_masterTable, work->m_scales.size()));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("number_maze_1", rows->All());

    Sorvel::RandomUtils::InitState(7);
    for (const WorkNumberMaze1Master& row : rows->All()) {
        for (int column : row.Columns())
            for (int height : row.Rows())
                for (int start : row.StartNumbers()) {
                    const int first = NumberMaze1Controller::DrawRow(row.FirstRow(), height) * column;
                    const int last = NumberMaze1Controller::DrawRow(row.LastRow(), height) * column + column - 1;
                    const GridMazeData numbers = GridMazeData(1, 1, column, height, first, last).Renumbered(start, row.AddNumber());
                    const int lastNumber = numbers.Grid()[static_cast<size_t>(last)];
                    EXPECT_GT(lastNumber, 0) << "task " << row.TaskId();
                    for (int i = 0; i < numbers.CellCount(); ++i) {
                        if (numbers.Grid()[static_cast<size_t>(i)] != 0) continue;
                        const int shown = NumberMaze1Controller::Distractor(numbers, i, row.AddNumber(), start, lastNumber);
                        for (int v : numbers.GetAdjoinNumbers(i)) {
                            if (v <= 0) continue;
                            EXPECT_NE(shown, v + row.AddNumber()) << "task " << row.TaskId() << " cell " << i << " shows the step after " << v;
                        }
                    }
                }
    }
}

}  // namespace
}  // namespace MyProject
