// The shadow-shape work: the exclusion list, the rows it refuses at load, and the screen as a child
// meets it (a wrong card goes home as a miss, the task ends with the last shadow, the hint on task 1).
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectShadow2Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/DragPlay.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectShadow/SelectShadowFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectShadow/Scripts/WisdomSelectShadow2/WisdomSelectShadow2Controller.h"

namespace MyProject::WisdomSelectShadow2 {
namespace {

using WorkPlayerSupport::WorkPlayer;

TEST(WisdomSelectShadow2Exclusions, LinesAreTrimmedAndAnEmptyLineExcludesNothing) {
    // The input splits at the newlines into "12", " 7 \r", "" and "30\r"; trimming then takes off
    // the spaces and carriage returns. The blank line stays in the list as an empty entry, which
    // is why the next checks make sure that such an entry removes no row.
    EXPECT_EQ(WisdomSelectShadow2Controller::ExcludedIds("12\n 7 \r\n\n30\r"), (std::vector<std::string>{"12", "7", "", "30"}));
    EXPECT_EQ(WisdomSelectShadow2Controller::ExcludedIds(""), (std::vector<std::string>{""}));
    // Gives "1" together with empty entries, so the two checks below see a real id and blank lines
    // at the same time.
    const std::vector<std::string> excluded = WisdomSelectShadow2Controller::ExcludedIds(" 1 \r\n\n");
    for (const CommonSpriteMaster* row : WisdomSelectShadow2Controller::Eligible(excluded, std::nullopt)) EXPECT_NE(row->CommonSpriteId(), "1");
    // Compares two results from the same catalogue instead of a fixed count: excluding "1" must
    // cost exactly one row. A difference of zero would mean the id was not matched after trimming,
    // a larger one that the empty entries had removed rows too.
    EXPECT_EQ(WisdomSelectShadow2Controller::Eligible(excluded, std::nullopt).size() + 1,
              WisdomSelectShadow2Controller::Eligible({""}, std::nullopt).size());
}

TEST(WisdomSelectShadow2Check, RowsThatCannotBePlayedAreRefusedNamingTheTask) {
    struct Case {
        const char* what;
        WorkWisdomSelectShadow2Master row;
        const char* refusal;  // nullptr: accepted
    };
    // Each refused row breaks one limit while keeping the earlier ones. The last, with 90 cards
    // for 80 shadows, has enough cards, so it is left to the category limit to refuse it. Two
    // cards for two shadows is the boundary that must still pass.
    const Case cases[] = {
        {"three cards, two shadows", WorkWisdomSelectShadow2Master(6, 3, 2, true), nullptr},
        {"every card a shadow's", WorkWisdomSelectShadow2Master(6, 2, 2, false), nullptr},
        {"no shadow", WorkWisdomSelectShadow2Master(6, 3, 0, false), "tasks task 6: no shadow"},
        {"more shadows than cards", WorkWisdomSelectShadow2Master(6, 2, 3, false), "tasks task 6: more shadows than cards"},
        {"more shadows than a category", WorkWisdomSelectShadow2Master(6, 90, 80, true), "tasks task 6: more shadows than a category holds"},
    };
    for (const Case& c : cases) {
        // A table of one row per case, so a refusal can come from no other row.
        const MasterTableObject<WorkWisdomSelectShadow2Master> table(std::vector<WorkWisdomSelectShadow2Master>{c.row});
        if (!c.refusal) {
            EXPECT_NO_THROW(WisdomSelectShadow2Controller::Check(table, "tasks", {})) << c.what;
            continue;
        }
        // The exception is caught by hand because its message is checked as well as its type. An
        // exception of another type is not caught here and fails the test by leaving its body.
        try {
            WisdomSelectShadow2Controller::Check(table, "tasks", {});
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // Looks for the text anywhere in the message, so wording around it may change, but the
            // table name, the task number and the reason must stay together as written.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

using DragPlay::Drop;
using DragPlay::NextTask;

// Plays two tasks in a row by dragging. Each task first takes two kinds of wrong drop, then the
// right ones, with the miss count and the task number followed throughout.
TEST(WisdomSelectShadow2Play, WrongCardsAreMissesAndTheTaskEndsWithTheLastShadow) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_select_shadow_2"), MissionNumber(9))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        const std::string where = "task " + std::to_string(task);
        Platform::Node* root = player.TaskRoot();
        // Lets the screen run before it is read, as the test of the hand does; without these steps
        // a hand that had not started yet could pass for one that stays away.
        player.Step(30);
        EXPECT_EQ(root->GetComponentInChildren<DragTutorial>()->IsPlaying(), false) << where << ": the hand is for task id 1";
        // Both lists are read before the first drop, while the screen is untouched, and the node
        // pointers are then used for the whole task.
        const auto right = SelectShadowFinders::Moves(root, true);
        const auto wrong = SelectShadowFinders::Moves(root, false);
        ASSERT_EQ(right.size(), 3u) << where;
        ASSERT_EQ(wrong.size(), 1u) << where;
        int misses = player.MissCount();
        // The expected count is raised inside the comparison, so misses stays in step with the
        // player and can be compared again at the end of the task.
        Drop(player, wrong[0].first, wrong[0].second);
        EXPECT_EQ(player.MissCount(), ++misses) << where << ": a card no shadow shows";
        // This card does have a shadow, but not the one it is dropped on. It must go back home
        // after the miss, since the same card is dragged again as right[0] below.
        Drop(player, right[0].first, right[1].second);
        EXPECT_EQ(player.MissCount(), ++misses) << where << ": a card on another's shadow";
        for (size_t k = 0; k < right.size(); ++k) {
            // Checked before each right drop: with three shadows the task number must still be
            // unchanged after none, one and two of them are filled.
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": answered before shadow " << k;
            if (k + 1 < right.size()) {
                Drop(player, right[k].first, right[k].second);
            } else {
                // The last pair is dragged through UITestInput directly, not through Drop; this is
                // the drag that ends the task.
                Platform::UITestInput::DragTo(right[k].first, right[k].second, 10);
            }
        }
        // Moves on before the miss count is compared, so a miss added while the task ends would
        // show up. The loop then calls NextTask with the same number again at its top, so that
        // call has to accept a task that is already open.
        if (task < 2) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        // The right drops must have added nothing to the two misses made on purpose.
        EXPECT_EQ(player.MissCount(), misses) << where;
    }
}

// The counterpart of the hand check in the play test: the same wait, but in mission 1, whose first
// task must show the hand.
TEST(WisdomSelectShadow2Play, TheHandShowsOnTaskIdOneOnly) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_select_shadow_2"), MissionNumber(1))) << player.Failure();
    ASSERT_TRUE(NextTask(player, 1)) << player.Failure();
    player.Step(30);
    EXPECT_TRUE(player.TaskRoot()->GetComponentInChildren<DragTutorial>()->IsPlaying());
}

}  // namespace
}  // namespace MyProject::WisdomSelectShadow2
