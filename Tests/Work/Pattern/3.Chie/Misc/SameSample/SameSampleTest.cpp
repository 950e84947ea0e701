// The same-as-sample work: the arrangements its swaps reach, the walk that always ends, the rows refused
// at load, and the panels as a child meets them (one like the sample, the others its shapes moved).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SameSample/SameSampleFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Master/Generated/Scripts/Runtime/WorkSameSample1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameSample/Scripts/SameSample1/SameSampleArrangements.h"

namespace MyProject::SameSample::SameSample1 {
namespace {

using WorkPlayerSupport::WorkPlayer;

// Tests the arrangement functions on lists of shape numbers, then the rows the load check accepts
// or refuses, and last the work on screen through a WorkPlayer. In the number lists 0 is an empty
// cell, while the play test compares sprite pointers read by the finders. The tests that call the
// functions without a player keep a Platform::Engine alive around those calls.
std::vector<int> Sorted(Cells cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Six cases with 30 seeds each give 180 draws, each checked for count, for repeats and for
// unchanged shapes.
TEST(SameSampleArrangements, WrongArrangementsKeepTheShapesDifferFromTheSampleAndFromEachOther) {
    struct Case {
        int size, shapes, count;
        std::vector<int> numbers;
    };
    // The cases run from one shape in four cells to full grids: size 3 with 9 shapes fills every
    // cell, and size 4 with 16 does so with only two shape numbers.
    const Case cases[] = {{2, 1, 1, {1}}, {2, 2, 3, {1, 2}}, {3, 3, 3, {1, 2, 3}}, {3, 9, 3, {1, 2, 3}}, {4, 8, 3, {1, 2, 3, 4, 5}}, {4, 16, 3, {1, 2}}};
    Platform::Engine engine;
    for (const Case& c : cases) {
        for (int seed = 0; seed < 30; ++seed) {
            // Seeding comes before the sample is drawn, so the seed named in a failure message
            // brings the same draw back.
            Sorvel::RandomUtils::InitState(seed);
            // The second argument counts all panels, the wrong ones plus the one like the sample,
            // hence count + 1.
            const WorkSameSample1Master task(1, c.count + 1, c.size, c.shapes, c.numbers, {1, 2, 3, 4, 5});
            const Cells sample = DrawPlayableSample(task, "tasks");
            const std::string where = std::to_string(c.size) + " x " + std::to_string(c.size) + ", " + std::to_string(c.shapes) + " shapes, seed " +
                                      std::to_string(seed);
            ASSERT_EQ(sample.size(), static_cast<size_t>(c.size * c.size)) << where;
            EXPECT_EQ(std::count_if(sample.begin(), sample.end(), [](int v) { return v > 0; }), std::min(c.shapes, c.size * c.size)) << where;
            const std::vector<Cells> wrong = DrawWrongArrangements(sample, c.size, c.count);
            ASSERT_EQ(wrong.size(), static_cast<size_t>(c.count)) << where;
            // A set drops repeats, so an equal size means that no two wrong arrangements match.
            EXPECT_EQ(std::set<Cells>(wrong.begin(), wrong.end()).size(), wrong.size()) << where << ": two panels alike";
            for (const Cells& cells : wrong) {
                EXPECT_NE(cells, sample) << where;
                // Sorting takes the positions away and keeps the counts: {1, 0, 0, 0} and {0, 1,
                // 0, 0} both become {0, 0, 0, 1}.
                EXPECT_EQ(Sorted(cells), Sorted(sample)) << where << ": the same shapes";
            }
        }
    }
}

TEST(SameSampleArrangements, TheWalkEndsWhereNoNewArrangementIsLeft) {
    Platform::Engine engine;
    // Every swap takes a cell the sample filled: one shape in a corner of four cells reaches only its two
    // neighbours, never the far corner, so a third wrong arrangement does not exist.
    const Cells sample{1, 0, 0, 0};
    // In a grid two wide, cell 0 touches cells 1 and 2, while cell 3 lies diagonally across. The
    // sample itself is not among the results.
    EXPECT_EQ(Reachable(sample, 2, 100), (std::vector<Cells>{{0, 1, 0, 0}, {0, 0, 1, 0}}));
    const std::vector<Cells> two = DrawWrongArrangements(sample, 2, 2);
    // With both reachable arrangements already taken, the walk must come back empty within its
    // limit.
    EXPECT_FALSE(SwapWalk(sample, 2, two, 500).has_value());
    // Asking for more than can be reached throws; a short list would leave a panel without an
    // arrangement.
    EXPECT_THROW(DrawWrongArrangements(sample, 2, 3), Platform::InvalidOperationException);
    // A full grid of one shape has nothing to swap.
    EXPECT_TRUE(Reachable(Cells(4, 2), 2, 100).empty());
    // Cells(4, 2) is four cells of shape 2; with braces it would be two cells holding 4 and 2.
    EXPECT_FALSE(SwapWalk(Cells(4, 2), 2, {}, 500).has_value());
}

// Each refusal must name the table and the task, so the expected texts start with "tasks" and the
// row's first number, 3.
TEST(SameSampleCheck, RowsNoSampleOfWhichCanBePlayedAreRefusedNamingTheTask) {
    struct Case {
        const char* what;
        WorkSameSample1Master row;
        const char* refusal;  // nullptr: accepted
    };
    const std::vector<int> five{1, 2, 3, 4, 5};
    // The row arguments are task, panels, grid size, shapes, shape numbers and pictures. Four
    // panels need three wrong arrangements, but one shape in a 2 x 2 grid reaches only two, so
    // that row is refused. The numbers {1, 1} are two entries but one shape, which cannot be
    // rearranged in a full grid.
    const Case cases[] = {
        {"the first mission's kind", WorkSameSample1Master(3, 2, 2, 2, {1, 2}, five), nullptr},
        {"a full grid of two shapes", WorkSameSample1Master(3, 4, 3, 9, {1, 2}, five), nullptr},
        {"a grid of one cell", WorkSameSample1Master(3, 2, 1, 1, {1}, five), "tasks task 3: a grid of 1 x 1"},
        {"no shape", WorkSameSample1Master(3, 2, 2, 0, {1}, five), "tasks task 3: no shape to move"},
        {"no shape number", WorkSameSample1Master(3, 2, 2, 2, {}, five), "tasks task 3: no shape to move"},
        {"a full grid of one shape", WorkSameSample1Master(3, 2, 2, 4, {1, 1}, five), "tasks task 3: a full grid of one shape"},
        {"too few pictures", WorkSameSample1Master(3, 2, 2, 2, {1, 2, 3}, {4, 5}), "tasks task 3: fewer shape pictures than shape number 3"},
        {"more panels than arrangements", WorkSameSample1Master(3, 4, 2, 1, {1}, five), "tasks task 3: swaps reach fewer arrangements than the 3"},
        {"a grid without a scale", WorkSameSample1Master(3, 2, 5, 3, {1, 2}, five), "tasks task 3: no scale for a grid of 5"},
        {"more panels than layouts", WorkSameSample1Master(3, 5, 3, 3, {1, 2}, five), "tasks task 3: no panel layout for 5 panels"},
        {"one panel", WorkSameSample1Master(3, 1, 3, 3, {1, 2}, five), "tasks task 3: no panel layout for 1 panels"},
    };
    Platform::Engine engine;
    for (const Case& c : cases) {
        // One row to a table, so a refusal can come only from the case being tried.
        const MasterTableObject<WorkSameSample1Master> table(std::vector<WorkSameSample1Master>{c.row});
        if (!c.refusal) {
            // With 4 and 4 passed, the row of grid size 5 finds no scale and the row of 5 panels
            // no layout.
            EXPECT_NO_THROW(Check(table, "tasks", 4, 4)) << c.what;
            continue;
        }
        try {
            Check(table, "tasks", 4, 4);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // Only a part of the message is compared, so words may follow the expected text.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// The wait has a limit, so a task that never becomes ready gives false and fails the caller's
// assertion.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

TEST(SameSamplePlay, OnePanelIsTheSampleTheOthersItsShapesMovedAndAWrongTapIsOneMiss) {
    WorkPlayer player(TestWork::AllContents());
    for (int mission : {1, 10}) {
        ASSERT_TRUE(player.Open(WorkId("same_sample_1"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const std::string where = "mission " + std::to_string(mission) + " task " + std::to_string(task);
            const std::vector<const Platform::Sprite*> sample = SameSampleFinders::CellsOf(root->Find("Sample"));
            ASSERT_FALSE(sample.empty()) << where;
            // A multiset keeps repeats and the nullptr of empty cells, so a panel must match in
            // the number of each shape as well as in kind.
            std::multiset<const Platform::Sprite*> shapes(sample.begin(), sample.end());
            std::set<std::vector<const Platform::Sprite*>> seen;
            int alike = 0;
            for (Platform::Node* panel : SameSampleFinders::Panels(root)) {
                const std::vector<const Platform::Sprite*> cells = SameSampleFinders::CellsOf(panel->Find("Panel"));
                EXPECT_EQ(std::multiset<const Platform::Sprite*>(cells.begin(), cells.end()), shapes) << where << ": the sample's shapes";
                // insert reports false in second when the same list was seen on an earlier panel.
                EXPECT_TRUE(seen.insert(cells).second) << where << ": two panels alike";
                alike += cells == sample;
            }
            // Exactly one match is needed for the right and wrong taps below to be unambiguous.
            EXPECT_EQ(alike, 1) << where;
            const int before = player.MissCount();
            Platform::UITestInput::Tap(SameSampleFinders::SameAsSample(root, false));
            // The tap gets three steps to take effect before the blocker is asked; otherwise the
            // loop could end before any block began. It then waits at most 600 steps for input to
            // open again, as the right answer is tapped next.
            player.Step(3);
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
            EXPECT_EQ(player.MissCount(), before + 1) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where;
            Platform::UITestInput::Tap(SameSampleFinders::SameAsSample(root, true));
            // After the fifth answer no further task is awaited, and Finish follows the loop.
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
        }
        player.Finish();
    }
}

}  // namespace
}  // namespace MyProject::SameSample::SameSample1
