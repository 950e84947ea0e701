/*
 * Builds small addition mazes on a test board and reads the finished cells back, to check that
 * right formulas mark the road to the goal and wrong ones lie off it. A test makes formula rows,
 * hands them to SetupAsync as pointers, then pairs two readings of a cell by index: OnRoad tells
 * from the maze nodes whether it is on the road, NumbersOf splits its text into numbers. In one
 * maze the cells show a result, right or one off; in the other they show addends only and the
 * title names the target.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/MazeTraceFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionMaze/AdditionMazeBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/NumberAdditionMazeCore/NumberAdditionMazeCore1/NumberAdditionMazeCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionResultMaze/NumberAdditionResultMazeCore/NumberAdditionResultMazeCore1/NumberAdditionResultMazeCore1Controller.h"

namespace MyProject {
namespace {

using Ints = std::vector<int>;
using MazeCore = NumberAdditionMazeCore::NumberAdditionMazeCore1::NumberAdditionMazeCore1Controller;
using MazeCell = NumberAdditionMazeCore::NumberAdditionMazeCore1::MazeCell;
using ResultCore = NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1::NumberAdditionResultMazeCore1Controller;
using ResultCell = NumberAdditionResultMazeCore::NumberAdditionResultMazeCore1::MazeCell;

const std::string kPlus = "<size=75%><voffset=0.5>+</voffset></size>";
const std::string kEquals = "<size=75%><voffset=0.5>=</voffset></size>";

// The numbers of a cell's text, split at the signs: the addends, then the shown result if any.
Ints NumbersOf(const std::string& text, bool* hasResult = nullptr) {
    // The equals sign is turned into a plus so that one loop can split at a single separator: 3 +
    // 4 = 7 becomes three pieces and gives 3, 4, 7. The split is at the whole tagged sign because
    // the tags hold digits of their own, which a plain search for digits would pick up.
    std::string rest = text;
    const size_t equals = rest.find(kEquals);
    if (hasResult) *hasResult = equals != std::string::npos;
    if (equals != std::string::npos) rest.replace(equals, kEquals.size(), kPlus);
    Ints out;
    size_t at = 0;
    while (true) {
        const size_t next = rest.find(kPlus, at);
        // At the last piece next is npos, so the length is huge and substr stops at the end of the
        // text. A piece that doesn't start with a number makes stoi throw, which fails the test.
        out.push_back(std::stoi(rest.substr(at, next - at)));
        if (next == std::string::npos) return out;
        at = next + kPlus.size();
    }
}

// The additions of two numbers from 1 with these totals.
std::vector<WorkNumberAddition1PatternMaster> Additions(const Ints& totals) {
    // Order counts: 1 + 3 and 3 + 1 are two rows. A total n gives n - 1 rows, so 4 gives three,
    // and a total below 2 gives none.
    std::vector<WorkNumberAddition1PatternMaster> rows;
    for (int total : totals)
        for (int left = 1; left < total; ++left) rows.emplace_back(left, total - left, total);
    return rows;
}
template <class T>
std::vector<const T*> Pointers(const std::vector<T>& rows) {
    // The pointers lead into the caller's vector, so it has to outlive their use and must not grow
    // meanwhile. That is why the tests keep their rows in a named variable or in the fixture.
    std::vector<const T*> out;
    for (const T& row : rows) out.push_back(&row);
    return out;
}

const WorkTaskMazeMaster kThreeByThree(1, 3, 3, {});

// Whether each cell lies on the road from the start to the goal, read off the built maze nodes.
std::vector<bool> OnRoad(const GridMazeCore::GridMazeCore1::GridMazeCore1Controller& grid) {
    // The result has one entry per cell node, in CellNodes order. The tests use the same index for
    // the list from Cells, so both lists must run in the same order.
    const std::vector<MazeNode*> road = WorkPlayerSupport::RoadToGoal(*grid.Maze());
    std::vector<bool> out;
    for (MazeNode* node : grid.CellNodes()) out.push_back(std::find(road.begin(), road.end(), node) != road.end());
    return out;
}

TEST(AdditionMazeText, AddendsJoinWithTaggedSignsAndNoSpaces) {
    EXPECT_EQ(NumberAdditionMazeSteps::FormulaText({3, 4}, 7), "3" + kPlus + "4" + kEquals + "7");
    EXPECT_EQ(NumberAdditionMazeSteps::FormulaText({2, 3, 4}, 9), "2" + kPlus + "3" + kPlus + "4" + kEquals + "9");
    EXPECT_EQ(NumberAdditionMazeSteps::FormulaText({12, 7}, 19), "12" + kPlus + "7" + kEquals + "19");
    EXPECT_EQ(NumberAdditionMazeSteps::AddendsText({2, 3, 4}), "2" + kPlus + "3" + kPlus + "4");
    EXPECT_EQ(NumberAdditionMazeSteps::AddendsText({15}), "15");
}

TEST(AdditionMazeWrongResult, OffTheRoadAFormulaIsOneOffWhereTheTotalsAllowItAndNeverRight) {
    // The shown set is compared as a whole, so a value that never turns up fails the case just as
    // an unexpected one does.
    struct Case {
        int result;
        Ints totals;
        std::set<int> shown;
    };
    // A neighbour may be shown if it is itself among the totals. For 4 with totals 4, 5, 6 the
    // neighbours are 3 and 5, and 3 is no total, which leaves 5; for 5 both 4 and 6 remain. With
    // no neighbour left, as for 9, the result shown is 0.
    const std::vector<Case> cases{
        {5, {4, 5, 6}, {4, 6}}, {4, {4, 5, 6}, {5}}, {6, {4, 5, 6}, {5}},
        {9, {4, 5}, {0}},  // neither neighbour allowed
        {0, {5}, {1}},     // 0 would be right: one more instead
        {1, {0, 3}, {0}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // One call gives one value, so the calls are repeated to collect all that can come up. If
        // two values were equally likely, forty draws would miss one of them about twice in 2 to
        // the power of 40.
        for (int k = 0; k < 40; ++k) seen.insert(MazeCore::WrongResult(c.result, c.totals));
        EXPECT_EQ(seen, c.shown) << "result " << c.result;
    }
}

// Twelve different formulas for the nine cells of a 3 x 3 maze, so a setup can fill it without a
// repeat and has three to spare. Members are initialised in the order they are declared, so totals
// has to stand before rows, which is made from it.
struct FormulaMaze : ::testing::Test {
    AdditionMazeTest::AdditionMazeBoard<MazeCore> board{"Work/Common/NumberAdditionMaze/NumberAdditionMazeCore1"};
    Ints totals{4, 5, 6};
    std::vector<WorkNumberAddition1PatternMaster> rows = Additions(totals);  // 3 + 4 + 5 rows
};

TEST_F(FormulaMaze, RoadCellsAreRightEveryOtherCellOneOffAndNoFormulaTwice) {
    for (int round = 0; round < 4; ++round) {
        // A fresh board for each round, so that no cell of the round before is counted and more
        // than one setup is checked.
        AdditionMazeTest::AdditionMazeBoard<MazeCore> maze{"Work/Common/NumberAdditionMaze/NumberAdditionMazeCore1"};
        maze.core->SetupAsync(maze.Setup(), kThreeByThree, totals, Pointers(rows)).GetResult();
        const std::vector<bool> road = OnRoad(*maze.grid);
        const std::vector<MazeCell*> cells = maze.Cells<MazeCell>();
        ASSERT_EQ(cells.size(), 9u);
        std::set<Ints> addends;
        for (size_t i = 0; i < cells.size(); ++i) {
            bool hasResult = false;
            const Ints numbers = NumbersOf(cells[i]->FormulaText()->text(), &hasResult);
            ASSERT_TRUE(hasResult);
            // The checks below index up to numbers[2], so a text with another count of numbers has
            // to end the test here.
            ASSERT_EQ(numbers.size(), 3u);
            const int sum = numbers[0] + numbers[1];
            // The pair is kept in its order, so 1 + 3 beside 3 + 1 is no repeat; the same pair in
            // two cells is.
            EXPECT_TRUE(addends.insert({numbers[0], numbers[1]}).second) << numbers[0] << "+" << numbers[1] << " twice";
            // A cell with 2 + 3 must show 5 on the road and 4 or 6 off it. Each of the totals 4, 5
            // and 6 has a neighbour among them, so the fallback to 0 can't occur with these rows.
            if (road[i]) EXPECT_EQ(numbers[2], sum) << "road cell " << i;
            else EXPECT_EQ(std::abs(numbers[2] - sum), 1) << "cell " << i << " off the road";
        }
        EXPECT_EQ(maze.host.title.text, maze.work->Title({}).text);
        EXPECT_EQ(maze.host.title.voices, maze.work->Title({}).voices);
    }
}

TEST_F(FormulaMaze, TracingTheRoadReddensItsCellsOnlyAndTheGoalAnswersOnce) {
    board.core->SetupAsync(board.Setup(), kThreeByThree, totals, Pointers(rows)).GetResult();
    board.engine.Step();
    const std::vector<bool> road = OnRoad(*board.grid);
    const std::vector<MazeCell*> cells = board.Cells<MazeCell>();
    // Taken before the trace, from the first cell, as the colour that the road cells are later
    // compared with.
    const Platform::Color ink = cells[0]->FormulaText()->color();
    board.PlayIn();
    // Also keeps the loop over the road cells from passing with nothing to look at.
    ASSERT_GE(std::count(road.begin(), road.end(), true), 4) << "every 3 x 3 layout has a road of four cells or more";
    board.TraceRoad();
    // The whole list is compared, so a second answer would fail here as well as a wrong one.
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!road[i]) continue;
        EXPECT_NE(cells[i]->FormulaText()->color(), ink) << "road cell " << i << " was passed";
        EXPECT_TRUE(cells[i]->IsHit()) << i;
    }
    EXPECT_FLOAT_EQ(board.grid->Maze()->GetNode()->LocalScale().x, 0.5f) << "the grid maze core's own scale for three rows";
    // Completed after the checks, so the colours, hits and scale above are read before this test
    // opens the gate.
    board.host.answerGate.TrySetResult();
}

TEST_F(FormulaMaze, TooFewFormulasFailBeforeAnyCellIsMadeAndNameTheTask) {
    const auto few = Additions({4, 5});  // 7 rows for 9 cells
    try {
        // The task number 12 is given to Setup so that the message can be checked to name it. The
        // seven rows are three for the total 4 and four for 5.
        board.core->SetupAsync(board.Setup(12), kThreeByThree, Ints{4, 5}, Pointers(few)).GetResult();
        ADD_FAILURE() << "a maze with empty cells was set up";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task 12: 7 formulas for a maze of 9 cells"), std::string::npos) << e.what();
    }
    // Shows that the formulas are counted before the cells are built: a failed setup leaves no
    // half-filled grid behind.
    EXPECT_TRUE(board.Cells<MazeCell>().empty());
    const WorkTaskMazeMaster twoByNine(1, 2, 9, {});
    EXPECT_THROW(board.core->SetupAsync(board.Setup(), twoByNine, totals, Pointers(rows)).GetResult(), Platform::InvalidOperationException)
        << "no layout of that size";
}

TEST_F(FormulaMaze, ThreeAddendRowsShowAllThreeWithTheirResult) {
    // Nine rows for nine cells, with sums from 3 to 7. The last addend is 1 in each row and no
    // result is that small, so finding 1 in third place proves that it is the addend and not the
    // result.
    std::vector<WorkNumberAdditionThree1PatternMaster> three;
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) three.emplace_back(a, b, 1, a + b + 1);
    board.core->SetupAsync(board.Setup(), kThreeByThree, Ints{3, 4, 5, 6, 7, 8}, Pointers(three)).GetResult();
    for (MazeCell* cell : board.Cells<MazeCell>()) {
        const Ints numbers = NumbersOf(cell->FormulaText()->text());
        ASSERT_EQ(numbers.size(), 4u) << cell->FormulaText()->text();
        EXPECT_EQ(numbers[2], 1);
    }
}

// The same board for the maze whose cells show no result. Its core takes the totals too, and the
// tests pass the target as their one entry.
struct ResultMaze : ::testing::Test {
    AdditionMazeTest::AdditionMazeBoard<ResultCore> board{"Work/Common/NumberAdditionMaze/NumberAdditionResultMazeCore1"};
};

TEST_F(ResultMaze, TheRoadMakesTheTargetTheOtherCellsOneMoreOrLessAndTheTitleSaysIt) {
    // For the target 6 there are five formulas, and ten that make 5 or 7. The three that make 4
    // are two away, so a cell showing one of them fails the check below.
    const auto rows = Additions({4, 5, 6, 7});
    board.core->SetupAsync(board.Setup(), kThreeByThree, Ints{6}, Pointers(rows)).GetResult();
    const std::vector<bool> road = OnRoad(*board.grid);
    const std::vector<ResultCell*> cells = board.Cells<ResultCell>();
    ASSERT_EQ(cells.size(), 9u);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Starts as true, so the check after the call passes only if NumbersOf has set it to
        // false.
        bool hasResult = true;
        const Ints numbers = NumbersOf(cells[i]->FormulaText()->text(), &hasResult);
        EXPECT_FALSE(hasResult);
        // Without an equals sign every number in the text is an addend, so adding them all gives
        // the cell's sum.
        const int sum = std::accumulate(numbers.begin(), numbers.end(), 0);
        if (road[i]) EXPECT_EQ(sum, 6) << "road cell " << i;
        else EXPECT_TRUE(sum == 5 || sum == 7) << "cell " << i << " makes " << sum;
    }
    const MyProject::WorkTitle title = board.work->Title({{"total", "6", "number_basic/006_number_basic.ogg"}});
    EXPECT_EQ(board.host.title.text, title.text);
    // The comparison above would hold even if both titles lacked the number, so its presence is
    // checked on its own.
    EXPECT_NE(title.text.find("<style=em>6</style>"), std::string::npos);
    EXPECT_EQ(board.host.title.voices, title.voices);
    EXPECT_FLOAT_EQ(board.grid->Maze()->GetNode()->LocalScale().x, 0.5f) << "a 3 x 3 grid keeps the grid maze core's scale";
}

TEST_F(ResultMaze, ATotalWithoutAVoiceIsShownButNotSpokenAndThreeAddendsShowNoResult) {
    // One formula for the target and one for each neighbour, to fill nine cells. Setup is expected
    // to succeed, so this maze may show a formula more than once, unlike the one with results.
    std::vector<WorkNumberAdditionThree1PatternMaster> rows{{100, 40, 10, 150}, {100, 40, 9, 149}, {100, 41, 10, 151}};
    board.core->SetupAsync(board.Setup(), kThreeByThree, Ints{150}, Pointers(rows)).GetResult();
    const MyProject::WorkTitle title = board.work->Title({{"total", "150", ""}});
    EXPECT_NE(board.host.title.text.find("150"), std::string::npos) << board.host.title.text;
    EXPECT_EQ(board.host.title.voices, title.voices) << "the total's voice is left out, the others are spoken";
    for (const std::string& voice : board.host.title.voices) EXPECT_FALSE(voice.empty());
    // Three addends and nothing more; a shown result would make it four numbers.
    for (ResultCell* cell : board.Cells<ResultCell>()) EXPECT_EQ(NumbersOf(cell->FormulaText()->text()).size(), 3u);
}

TEST_F(ResultMaze, OnlyThreeByTwoGridsTakeTheOverrideScale) {
    EXPECT_EQ(board.core->ScaleFor(WorkTaskMazeMaster(1, 3, 2, {})), std::optional<float>(1.25f));
    // The sizes are columns, then rows. 2 x 3 has as many cells as 3 x 2 but gets no override, so
    // the order matters. An empty optional leaves the grid core's own scale, such as the 0.5
    // checked for 3 x 3.
    for (auto [column, row] : {std::pair{3, 3}, std::pair{2, 3}, std::pair{4, 2}}) EXPECT_EQ(board.core->ScaleFor(WorkTaskMazeMaster(1, column, row, {})), std::nullopt);
}

TEST_F(ResultMaze, NoTotalsOrNoFormulaForTheTargetOrNoneAStepAwayFail) {
    const auto rows = Additions({4, 5});
    EXPECT_THROW(board.core->SetupAsync(board.Setup(), kThreeByThree, Ints{}, Pointers(rows)).GetResult(), Platform::InvalidOperationException);
    EXPECT_THROW(board.core->SetupAsync(board.Setup(), kThreeByThree, Ints{9}, Pointers(rows)).GetResult(), Platform::InvalidOperationException)
        << "no addition makes 9";
    // The six rows from 1 + 6 to 6 + 1 would do for the road, but nothing makes 6 or 8 for the
    // cells beside it.
    const auto lonely = Additions({7});
    try {
        board.core->SetupAsync(board.Setup(3), kThreeByThree, Ints{7}, Pointers(lonely)).GetResult();
        ADD_FAILURE() << "cells off the road had nothing to show";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task 3: total 7 has 6 formulas and 0 a step away"), std::string::npos) << e.what();
    }
    // All three failed setups ran on this one board, so none of them may have made a cell before
    // it threw.
    EXPECT_TRUE(board.Cells<ResultCell>().empty());
}

}  // namespace
}  // namespace MyProject
