// The arrow maze: every path cell's arrow points at the next path cell and the goal's at the exit; the
// entrance, the exit and every arrow pointing right share one colour; the shipped rows can all be built
// and rows that cannot are refused naming their task.
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ArrowMaze/ArrowMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using Core = ArrowMaze1CoreController;
using Direction = ArrowMaze1Core::DirectionType;

// Checks the ways first on grids small enough to follow by hand, then on generated ones by
// walking: from every numbered cell below the goal, one step along its arrow must land on the next
// number.
TEST(ArrowMaze1, PathArrowsPointAtTheNextCellAndTheGoalsAtTheExit) {
    // 2 x 2: start top left, right, then down to the goal; the cell below the start is off the path.
    const std::vector<Direction> small = Core::Directions({1, 2, 0, 3}, 2, 2);
    // The list runs row by row, so in a grid 2 wide index 1 is the top right cell and index 3, the
    // goal, lies right below it. Index 2 holds 0 and its way is left unchecked.
    EXPECT_EQ(small[0], Direction::RIGHT);
    EXPECT_EQ(small[1], Direction::DOWN);
    EXPECT_EQ(small[3], Direction::RIGHT);
    // One row: straight along it.
    EXPECT_EQ(Core::Directions({1, 2, 3, 4}, 4, 1), (std::vector<Direction>(4, Direction::RIGHT)));
    // Generated grids of every shipped size.
    for (int seed = 0; seed < 20; ++seed) {
        // A fixed seed per round lets a failing grid be produced again.
        Sorvel::RandomUtils::InitState(seed);
        for (auto [c, r] : {std::pair{3, 2}, std::pair{4, 3}, std::pair{6, 4}, std::pair{2, 1}}) {
            const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(c, r);
            const std::vector<Direction> ways = Core::Directions(grid.Grid(), c, r);
            for (int i = 0; i < c * r; ++i) {
                const int k = grid.Grid()[static_cast<size_t>(i)];
                // 0 marks a cell off the path; its arrow has no next cell to be held to.
                if (k == 0) continue;
                // The goal carries the highest number, so no cell holds k + 1 and it has to be
                // taken out before the step below.
                if (k == grid.MaxNumber()) {
                    EXPECT_EQ(ways[static_cast<size_t>(i)], Direction::RIGHT) << "the goal points at the exit";
                    continue;
                }
                // Index to column and row: in a 3 x 2 grid cell 4 is x = 1, y = 1.
                const int x = i % c, y = i / c;
                // A way other than the four would leave dx and dy both 0; the last check would
                // then read the cell's own k instead of k + 1 and fail.
                const int dx = ways[static_cast<size_t>(i)] == Direction::LEFT ? -1 : ways[static_cast<size_t>(i)] == Direction::RIGHT ? 1 : 0;
                // Rows count downwards from the top, so UP is -1.
                const int dy = ways[static_cast<size_t>(i)] == Direction::UP ? -1 : ways[static_cast<size_t>(i)] == Direction::DOWN ? 1 : 0;
                // This has to stop the test, since the next line indexes the grid with the result.
                // Checking x by itself matters too: in a grid 3 wide, a step right from cell 2
                // would give index 3, the first cell of the next row.
                ASSERT_TRUE(x + dx >= 0 && x + dx < c && y + dy >= 0 && y + dy < r);
                EXPECT_EQ(grid.Grid()[static_cast<size_t>(x + dx + (y + dy) * c)], k + 1) << c << "x" << r << " cell " << i;
            }
        }
    }
}

// Five colours are offered for four ways, so the pick has to leave one out; with three on offer it
// must throw instead of using one twice.
TEST(ArrowMaze1, EachWayTakesOneOfFourDifferentColours) {
    const std::vector<CommonSpriteColorType> list{CommonSpriteColorType::RED, CommonSpriteColorType::BLUE, CommonSpriteColorType::GREEN,
                                                  CommonSpriteColorType::YELLOW, CommonSpriteColorType::ORANGE};
    for (int seed = 0; seed < 10; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        const auto colours = Core::PickColours(list);
        ASSERT_EQ(colours.size(), 4u);
        // A set drops duplicates, so a size of 4 means that no two ways share a colour.
        EXPECT_EQ(std::set<CommonSpriteColorType>(colours.begin(), colours.end()).size(), 4u);
    }
    EXPECT_THROW(Core::PickColours({CommonSpriteColorType::RED, CommonSpriteColorType::BLUE, CommonSpriteColorType::GREEN}),
                 Platform::InvalidOperationException);
}

// Each bad row has a single fault and follows a good row, so the message must name task 9 and not
// just the first task of the table.
TEST(ArrowMaze1, RowsWithoutADrawableGridAreRefusedByTask) {
    struct Case {
        WorkArrowMaze1Master bad;
        const char* why;
    };
    // The two lists are the widths and the heights, and either one being empty is refused. In {3,
    // 1} the first width is fine, which shows that the later entries are checked as well.
    for (const Case& c : {Case{WorkArrowMaze1Master(9, {}, {2}, 0.5f), "no grid size"}, Case{WorkArrowMaze1Master(9, {3}, {}, 0.5f), "no grid size"},
                          Case{WorkArrowMaze1Master(9, {3, 1}, {2}, 0.5f), "1 wide"}, Case{WorkArrowMaze1Master(9, {3}, {0}, 0.5f), "0 high"},
                          Case{WorkArrowMaze1Master(9, {3}, {2}, 0.0f), "board scale"}}) {
        const Core::Table table({WorkArrowMaze1Master(1, {3}, {2}, 0.62f), c.bad});
        try {
            Core::Validate(table, "arrow rows");
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // Only the task and the reason are looked for, so the rest of the wording may change.
            const std::string message = e.what();
            EXPECT_NE(message.find("arrow rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(ArrowMaze1, TheShippedScreenTintsEntranceExitAndRightArrowsAlikeAndArmsTheArrowsAfterThePlayIn) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<ArrowMaze1Controller>("Work/ArrowMaze1");
    ASSERT_NE(work, nullptr);
    const TestSupport::ShippedWorkRow row("arrow_maze_1_1");
    // Kept in a local so that it outlives the set-up, which runs on over the following frames.
    const WorkMixPatternSetupData setupData = row.Attach(WorkMixPatternSetupData(&b.host, WorkId("arrow_maze_1"), MissionNumber(1), 1, 1, false, false));
    auto setup = work->SetupAsync(setupData);
    ASSERT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 10'000));
    // Brings out an exception from the set-up here, before the screen is read.
    setup.GetResult();
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    const std::vector<ArrowMaze1::Arrow*> arrows = AdditionCoreTest::Shown<ArrowMaze1::Arrow>(b.root);
    ASSERT_EQ(arrows.size(), 6u) << "task 1 is a 3 x 2 grid";
    for (ArrowMaze1::Arrow* arrow : arrows) EXPECT_FALSE(arrow->CanHit()) << "still before the play-in";
    // The exit arrow's colour is the reference for both the entrance and the arrows pointing
    // right.
    const Platform::Color exit = work->m_coreController->m_lastArrow->color();
    EXPECT_EQ(work->m_coreController->m_firstArrow->color(), exit);
    std::set<std::tuple<float, float, float>> rightColours;
    for (ArrowMaze1::Arrow* arrow : arrows)
        if (arrow->Direction() == Direction::RIGHT) {
            // Taken apart into a tuple because a set needs an ordering; alpha is left out of the
            // comparison.
            const Platform::Color c = arrow->m_spriteRenderer->color();
            rightColours.insert({c.r, c.g, c.b});
        }
    // Stops the test on an empty set, whose first element is read below.
    ASSERT_FALSE(rightColours.empty()) << "the goal's arrow at least points right";
    EXPECT_EQ(rightColours.size(), 1u);
    EXPECT_EQ(*rightColours.begin(), std::make_tuple(exit.r, exit.g, exit.b));
    // No frame is stepped after the signal, so the arrows must take hits as soon as Send returns.
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    for (ArrowMaze1::Arrow* arrow : arrows) EXPECT_TRUE(arrow->CanHit());
}

TEST(ArrowMaze1Content, EveryShippedRowCanBeBuiltAndTenMissionsOfFiveUseThem) {
    AdditionCoreTest::Board b;
    const auto rows = WorkArrowMaze1Master::LoadTableObject("Master/work_arrow_maze_1");
    // An empty table would give the validation below no row to check.
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(Core::Validate(*rows, "work_arrow_maze_1"));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("arrow_maze_1", rows->All());
}

}  // namespace
}  // namespace MyProject
