// The number step maze: the path shows the numbers of the step in walking order, no other cell shows a
// number that a path neighbour leads to, the title says the step and its way, and rows that cannot
// make a traceable maze are refused naming their task.
#include <set>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Master/Generated/Scripts/Runtime/WorkNumberMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberMaze/Scripts/NumberMaze1/NumberMaze1Controller.h"

namespace MyProject {
namespace {

using NumberMaze1::GridMazeData;
using NumberMaze1::NumberMaze1Controller;

// A 2 x 2 grid whose path runs straight from the top left to the top right, the bottom row off it.
GridMazeData TopRowPath() {
    // A path between the two top corners may also go down and round, giving {1, 4, 2, 3} instead
    // of {1, 2, 0, 0}. Seeds are tried in order until the straight one comes up, which also makes
    // the result the same on each run.
    for (int seed = 0; seed < 200; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        GridMazeData grid(1, 1, 2, 2, 0, 1);
        if (grid.Grid() == std::vector<int>{1, 2, 0, 0}) return grid;
    }
    // Throwing is better than handing back a detour, which has no off-path cells left to test.
    throw std::runtime_error("no seed gives the straight path");
}

// The number before, the number itself and the number after a path neighbour are all ruled out.
// With start 2 and step 2 the path is 2, 4 and cell 3 lies under the 4, so 2, 4 and 6 are out.
// With start 4 and step -1 it lies under a 3, so 2, 3 and 4 are out.
TEST(NumberMaze1, OffPathCellsNeverShowANumberAPathNeighbourLeadsTo) {
    // Cell 3 lies below the path's second number, cell 2 below its first; the other off-path cell (0)
    // and the grid's edge (-1) count as neighbour numbers too.
    struct Case {
        int start, step, cell;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{1, 1, 3, {4, 5, 6, 7}}, Case{1, 1, 2, {3, 4, 5, 6, 7}}, Case{4, -1, 3, {5, 6, 7, 8, 9}},
                          Case{2, 2, 3, {5, 7, 8, 9}}}) {
        const GridMazeData numbers = TopRowPath().Renumbered(c.start, c.step);
        // Index 1 is the top right cell, where the path ends, so this is the path's last number.
        // In the cases above, the highest number allowed is five more than the larger end of the
        // path: 7 for 1, 2 and 9 for 2, 4.
        const int last = numbers.Grid()[1];
        std::set<int> seen;
        // The set must match exactly, so enough draws are needed for each allowed number to turn
        // up at least once.
        for (int draw = 0; draw < 300; ++draw) seen.insert(NumberMaze1Controller::Distractor(numbers, c.cell, c.step, c.start, last));
        EXPECT_EQ(seen, c.allowed) << "start " << c.start << " step " << c.step << " cell " << c.cell;
    }
}

TEST(NumberMaze1, GeneratedMazesKeepEveryDistractorOffTheStepsOfItsPathNeighbours) {
    for (int seed = 0; seed < 30; ++seed) {
        // Seeding makes a failure repeatable: the seed in the message brings the same maze back.
        Sorvel::RandomUtils::InitState(seed);
        for (auto [start, step] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{10, 10}, std::pair{30, -3}, std::pair{12, -1}}) {
            // Runs from the first cell to the last, index 11 of the 4 x 3 grid. The path is built
            // counting from 1 and then renumbered, so its shape does not depend on the start and
            // step under test.
            const GridMazeData path(1, 1, 4, 3, 0, 3 * 4 - 1);
            const GridMazeData numbers = path.Renumbered(start, step);
            // The length of the path varies with the seed, so its last number has to be read from
            // the grid and cannot be worked out from the start and step alone.
            const int last = numbers.Grid()[static_cast<size_t>(numbers.LastIndex())];
            for (int i = 0; i < numbers.CellCount(); ++i) {
                if (numbers.Grid()[static_cast<size_t>(i)] != 0) continue;
                const int shown = NumberMaze1Controller::Distractor(numbers, i, step, start, last);
                EXPECT_GE(shown, 0);
                for (int v : numbers.GetAdjoinNumbers(i)) {
                    // Off-path neighbours (0) and the edge (-1) show the player no number to step
                    // from, so the rule is checked against path numbers alone.
                    if (v <= 0) continue;
                    EXPECT_NE(shown, v + step) << "seed " << seed << " cell " << i << " beside " << v;
                    // Both directions count: beside 20 in a maze of tens, neither 30 nor 10 may
                    // appear, or a wrong cell would look like a step of the path.
                    EXPECT_NE(shown, v - step) << "seed " << seed << " cell " << i << " beside " << v;
                    EXPECT_NE(shown, v) << "seed " << seed << " cell " << i;
                }
            }
        }
    }
}

TEST(NumberMaze1, TitleSaysTheStepAndWhetherTheNumbersRiseOrFall) {
    const TestSupport::ShippedWorkRow row("number_maze_1_1");
    // The sign of the step picks the title's case, while its size alone goes into the title's
    // value, so -3 gives "falling" with a 3.
    EXPECT_EQ(NumberMaze1Controller::TitleCase(2), "rising");
    EXPECT_EQ(NumberMaze1Controller::TitleCase(-3), "falling");
    const std::vector<WorkTitleValue> rising = NumberMaze1Controller::TitleValues(2), falling = NumberMaze1Controller::TitleValues(-3);
    ASSERT_EQ(rising.size(), 1u);
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(rising[0].text, "2");
    EXPECT_EQ(falling[0].text, "3") << "the size of the step, not its sign";
    EXPECT_NE(rising[0].voice, falling[0].voice) << "the readings of 2 and 3";
    const WorkTitle up = row.Title(rising, "rising"), down = row.Title(falling, "falling");
    // The number is searched for in its Em form, the way the title marks it, and not as a bare
    // digit.
    EXPECT_NE(up.text.find(StringExtensionMethods::Em(2)), std::string::npos) << up.text;
    EXPECT_EQ(up.voices.front(), rising[0].voice) << "the step is read first";
    EXPECT_NE(up.voices.back(), down.voices.back()) << "rising and falling are said apart";
}

TEST(NumberMaze1, EntranceAndExitRowsAreTheRowsOrDrawnInsideTheGrid) {
    // A row of -1 asks for a draw, and a grid one high leaves 0 as the sole result. A row of 0 or
    // more, such as 2 in a grid 4 high, is used as it stands.
    EXPECT_EQ(NumberMaze1Controller::DrawRow(-1, 1), 0);
    EXPECT_EQ(NumberMaze1Controller::DrawRow(2, 4), 2);
    std::set<int> drawn;
    for (int k = 0; k < 100; ++k) drawn.insert(NumberMaze1Controller::DrawRow(-1, 3));
    // The draw covers 0 up to one less than the height, so the bottom row can come up and the row
    // beneath it cannot.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST(NumberMaze1, RowsThatCannotMakeATraceableMazeAreRefusedByTask) {
    struct Case {
        WorkNumberMaze1Master bad;
        const char* why;
    };
    const WorkNumberMaze1Master good(1, {3}, {2}, -1, -1, {1, 2}, 1);
    // Each row breaks one rule. Where sizes are lists, the worst combination counts: entrance row
    // 2 fits a height of 3 but not 2. For falling steps the path may fill the largest grid: 4 x 3
    // is 12 cells, or 11 steps of 2, so 30 ends at 8 but 20 ends at -2. The passing row at the end
    // starts at 23 and ends at 1.
    for (const Case& c : {Case{WorkNumberMaze1Master(9, {}, {2}, -1, -1, {1}, 1), "no grid size"},
                          Case{WorkNumberMaze1Master(9, {3}, {2}, -1, -1, {}, 1), "no first number"},
                          Case{WorkNumberMaze1Master(9, {3}, {2}, -1, -1, {1}, 0), "a step of 0"},
                          Case{WorkNumberMaze1Master(9, {1}, {2}, -1, -1, {1}, 1), "1 wide"},
                          Case{WorkNumberMaze1Master(9, {3}, {6}, -1, -1, {1}, 1), "6 high, without a scale"},
                          Case{WorkNumberMaze1Master(9, {3}, {2, 3}, 2, -1, {1}, 1), "row 2 outside a grid 2 high"},
                          Case{WorkNumberMaze1Master(9, {3}, {2}, -1, -1, {-1}, 1), "a first number of -1"},
                          // 4 x 3 cells falling by 2 from 20: the twelfth number would be -2.
                          Case{WorkNumberMaze1Master(9, {3, 4}, {2, 3}, -1, -1, {30, 20}, -2), "first number 20 falls to -2"}}) {
        // The valid row comes first, so the refusal has to name task 9 and not simply the first
        // row of the table.
        const NumberMaze1Controller::Table table({good, c.bad});
        try {
            NumberMaze1Controller::Validate(table, "step rows", 5);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("step rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // The smallest falling start that keeps every number above 0 passes.
    EXPECT_NO_THROW(NumberMaze1Controller::Validate(NumberMaze1Controller::Table({WorkNumberMaze1Master(9, {4}, {3}, 0, 2, {23}, -2)}), "step rows", 5));
}

// The numbers shown, by cell.
std::vector<int> Shown(const std::vector<NumberMaze1::NumberText*>& texts) {
    // Keeps the order of the texts, so a cell's index also finds its number. std::stoi throws if a
    // cell shows no number, which fails the test.
    std::vector<int> out;
    for (NumberMaze1::NumberText* t : texts) out.push_back(std::stoi(t->Text()));
    return out;
}

TEST(NumberMaze1, TheShippedScreenShowsThePathInStepsAndArmsTheNumbersAfterThePlayIn) {
    struct Case {
        int taskId;
        int step;
        const char* titleCase;
    };
    const TestSupport::ShippedWorkRow row("number_maze_1_1");
    for (const Case& c : {Case{1, 1, "rising"}, Case{31, -1, "falling"}}) {
        AdditionCoreTest::Board b;
        auto* work = NumberMazeTest::SetUpRowTask<NumberMaze1Controller>(b, row, c.taskId);
        // The title is built from the step the case expects, so this also proves that the shipped
        // row holds that step.
        EXPECT_EQ(b.host.title.voiceFileNames, row.Title(NumberMaze1Controller::TitleValues(c.step), c.titleCase).voices);
        EXPECT_EQ(b.host.title.text, row.Title(NumberMaze1Controller::TitleValues(c.step), c.titleCase).text);

        const std::vector<NumberMaze1::NumberText*> texts = AdditionCoreTest::Shown<NumberMaze1::NumberText>(b.root);
        // The path's cell indexes are used to look into this list, so a wrong count must stop the
        // test first.
        ASSERT_EQ(texts.size(), 6u) << "both tasks are 3 x 2 grids";
        const std::vector<int> shown = Shown(texts);
        std::vector<int> walked;
        // Puts the shown numbers into walking order; in grid order a winding path would not rise
        // or fall evenly.
        for (int cell : NumberMazeTest::PathCells(*work->m_coreController)) walked.push_back(shown[static_cast<size_t>(cell)]);
        // With fewer than two numbers the loop below would compare nothing and pass.
        ASSERT_GE(walked.size(), 2u);
        for (size_t k = 1; k < walked.size(); ++k) EXPECT_EQ(walked[k], walked[k - 1] + c.step) << "task " << c.taskId;
        for (NumberMaze1::NumberText* t : texts) EXPECT_FALSE(t->IsSetup()) << "still before the play-in";
        // The test sends the signal itself. The numbers must not be set up before it, and must all
        // be set up by the time Send returns, as nothing is stepped in between.
        Sorvel::MessageBroker::Send(AfterPlayInSignal{});
        for (NumberMaze1::NumberText* t : texts) EXPECT_TRUE(t->IsSetup());
    }
}

}  // namespace
}  // namespace MyProject
