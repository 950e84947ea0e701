// The same-position work: the grids it refuses at load, and the screen as a child meets it (each cookie
// has one right cell, a filled cell takes no more, the task ends with the last cookie in any order, the
// tray changes with the running task, the hand on task id 1).
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSamePosition1Master.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/DragPlay.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSamePosition/SamePositionFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSamePosition/Scripts/WisdomSamePosition2/WisdomSamePosition2Controller.h"

namespace MyProject::WisdomSamePosition2 {
namespace {

using WorkPlayerSupport::WorkPlayer;

// Each row is wrapped in a table of its own, so a refusal can only come from that row. Refusals
// are matched as part of the message, which lets a case spell out just the words it cares about.
TEST(WisdomSamePosition2Check, GridsAndCookieCountsThatCannotBeDrawnAreRefusedNamingTheTask) {
    struct Case {
        const char* what;
        // The first argument is the id that the refusals name as task 7, the next two are the
        // sides of the grid, and the fourth is the number of cookies.
        WorkWisdomSamePosition1Master row;
        const char* refusal;  // nullptr: accepted
    };
    // The refused grids fail for different reasons: 2 x 3 is 6 cells, 5 x 5 is square but 25
    // cells, and -4 x -4 multiplies to 16, so a check of the product alone would let it through.
    // The cookie limit follows the grid: 10 is refused on 3 x 3 because 9 is the most it holds.
    const Case cases[] = {
        {"2 x 2, one cookie", WorkWisdomSamePosition1Master(7, 2, 2, 1, ""), nullptr},
        {"3 x 3, every cell", WorkWisdomSamePosition1Master(7, 3, 3, 9, ""), nullptr},
        {"4 x 4", WorkWisdomSamePosition1Master(7, 4, 4, 4, ""), nullptr},
        {"2 x 3", WorkWisdomSamePosition1Master(7, 2, 3, 2, ""), "tasks task 7: a grid of 2 x 3 cells, not 4, 9 or 16"},
        {"5 x 5", WorkWisdomSamePosition1Master(7, 5, 5, 2, ""), "tasks task 7: a grid of 5 x 5 cells"},
        {"-4 x -4 (16 cells by sign)", WorkWisdomSamePosition1Master(7, -4, -4, 2, ""), "tasks task 7: a grid of -4 x -4 cells"},
        {"no cookie", WorkWisdomSamePosition1Master(7, 2, 2, 0, ""), "tasks task 7: 0 cookies, not 1 to 4"},
        {"more cookies than cells", WorkWisdomSamePosition1Master(7, 3, 3, 10, ""), "tasks task 7: 10 cookies, not 1 to 9"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkWisdomSamePosition1Master> table(std::vector<WorkWisdomSamePosition1Master>{c.row});
        if (!c.refusal) {
            EXPECT_NO_THROW(WisdomSamePosition2Controller::Check(table, "tasks")) << c.what;
            continue;
        }
        // A try block is used so that the message can be read. A return without an exception
        // reaches ADD_FAILURE, and an exception of another type passes this catch and fails the
        // test.
        try {
            WisdomSamePosition2Controller::Check(table, "tasks");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // The index is the side of the grid less two: 4 cells (side 2) give 0, 9 give 1 and 16 give 2.
    // Any new size needs its own index here, since a count such as 6 has to throw.
    EXPECT_EQ(WisdomSamePosition2Controller::SizeIndex(4), 0);
    EXPECT_EQ(WisdomSamePosition2Controller::SizeIndex(9), 1);
    EXPECT_EQ(WisdomSamePosition2Controller::SizeIndex(16), 2);
    EXPECT_THROW(WisdomSamePosition2Controller::SizeIndex(6), Platform::ArgumentOutOfRangeException);
}

using DragPlay::Drop;
using DragPlay::NextTask;

// The root is asked for on each call, so the node belongs to the task running at that moment.
Platform::Node* Checkmark(WorkPlayer& player) { return player.TaskRoot()->Find("Checkmark"); }

// A box without a sprite gives an empty name, so a comparison with an expected tray fails with a
// message and no null sprite is read.
std::string Tray(WorkPlayer& player) {
    const auto* renderer = player.TaskRoot()->Find("Drop/Box")->GetComponent<Platform::SpriteRenderer>();
    return renderer->sprite() ? renderer->sprite()->Name() : std::string();
}

TEST(WisdomSamePosition2Play, EachCookieHasOneCellAndTheTaskEndsWithTheLastInAnyOrder) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_same_position_2"), MissionNumber(6))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        const std::string where = "task " + std::to_string(task);
        Platform::Node* root = player.TaskRoot();
        player.Step(30);
        EXPECT_FALSE(root->GetComponentInChildren<DragTutorial>()->IsPlaying()) << where << ": the hand is for task id 1";
        ASSERT_EQ(SamePositionFinders::SampleCells(root).size(), 9u) << where;
        ASSERT_EQ(SamePositionFinders::DropCells(root).size(), 9u) << where;
        // The pairs are worked out once, before a card has moved, and serve for the whole task.
        // Moves returns nothing when a cookie matches no sample cell, so a size of 4 also shows
        // that each card found its home.
        const auto right = SamePositionFinders::Moves(root, true);
        ASSERT_EQ(right.size(), 4u) << where;
        const std::vector<Platform::Node*> drops = SamePositionFinders::DropCells(root);
        // The count starts from the player's total at this point, so only misses made during this
        // task are compared.
        int misses = player.MissCount();
        // Every other cell, filled or empty in the sample, is a miss for the first cookie.
        for (Platform::Node* cell : drops) {
            // With 9 cells and one home, this makes 8 wrong drops. The same card is used each
            // time, so it has to be free to drag again after every miss.
            if (cell == right[0].second) continue;
            Drop(player, right[0].first, cell);
            EXPECT_EQ(player.MissCount(), ++misses) << where << ": a wrong cell";
        }
        // Placed last to first: the order is free, and the answer waits for the last cookie.
        for (size_t k = right.size(); k-- > 0;) {
            // For four cookies k runs 3, 2, 1, 0, and both checks stand before the drop, so the
            // task must still be open with three cookies placed.
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": answered before cookie " << k;
            EXPECT_FALSE(Checkmark(player)->ActiveSelf()) << where << ": the checkmark before cookie " << k;
            // On the first pass card 0 is still unplaced, as it comes last in this order, so it
            // can be the card that tries the filled cell. The continue skips the ordinary drop
            // because card k has already been placed.
            if (k == right.size() - 1) {
                Drop(player, right[k].first, right[k].second);
                // Its cell now holds a cookie: another card dropped there is taken by no cell and goes home.
                Drop(player, right[0].first, right[k].second);
                EXPECT_EQ(player.MissCount(), misses) << where << ": a filled cell judged a drop";
                continue;
            }
            if (k > 0) {
                Drop(player, right[k].first, right[k].second);
            } else {
                // The last cookie is dragged without Drop, which would go on stepping until the
                // tap blocker clears. The checkmark is looked for 30 steps after the drag, while
                // the answer can still be showing.
                Platform::UITestInput::DragTo(right[k].first, right[k].second, 10);
                player.Step(30);
                EXPECT_TRUE(Checkmark(player)->ActiveSelf()) << where << ": no checkmark after the last cookie";
            }
        }
        // Waiting for the next task here lets the miss count below cover the change of task as
        // well. After task 2 the test has nothing more to wait for.
        if (task < 2) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        EXPECT_EQ(player.MissCount(), misses) << where;
    }
}

TEST(WisdomSamePosition2Play, TheTrayFollowsTheRunningTaskAndTheHandShowsOnTaskIdOne) {
    struct Case {
        int mission;
        int task;
        const char* tray;  // the 2 x 2 trays: index 2 x ((task + 5 x mission - 6) mod 6)
        bool hand;
    };
    // The formula counts tasks from zero across missions of five: mission 1 task 5 gives 4, so
    // box_08; mission 2 task 1 gives 5, so box_10; mission 2 task 2 gives 6, which wraps to 0 and
    // box_00. That last case shares its tray with the first but has no hand, so the hand cannot
    // hang on the tray.
    const Case cases[] = {{1, 1, "box_00", true}, {1, 2, "box_02", false}, {1, 5, "box_08", false}, {2, 1, "box_10", false}, {2, 2, "box_00", false}};
    for (const Case& c : cases) {
        const std::string where = "mission " + std::to_string(c.mission) + " task " + std::to_string(c.task);
        WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("wisdom_same_position_2"), MissionNumber(c.mission))) << player.Failure();
        // The tasks before the wanted one are really solved, as a task only follows when the one
        // before it ends: for task 5 four are played, for task 1 none.
        for (int task = 1; task < c.task; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << where << ": " << player.Failure();
            player.Step(30);
            for (const auto& [card, cell] : SamePositionFinders::Moves(player.TaskRoot(), true)) Drop(player, card, cell);
        }
        ASSERT_TRUE(NextTask(player, c.task)) << where << ": " << player.Failure();
        player.Step(30);
        EXPECT_NE(Tray(player).find(c.tray), std::string::npos) << where << ": " << Tray(player);
        // The sample's box must wear the same tray as the drop box, so a change to one has to
        // reach the other.
        EXPECT_EQ(Tray(player), player.TaskRoot()->Find("Sample/Box")->GetComponent<Platform::SpriteRenderer>()->sprite()->Name()) << where;
        EXPECT_EQ(player.TaskRoot()->GetComponentInChildren<DragTutorial>()->IsPlaying(), c.hand) << where;
    }
}

}  // namespace
}  // namespace MyProject::WisdomSamePosition2
