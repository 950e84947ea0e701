// The missing-thing work: the rows it refuses at load, the screen for either hand (the full panel on the
// child's side, the title naming that side first) and only the missing thing right.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSameSprite1Master.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/SelectAlignmentFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSameSprite/Scripts/WisdomSameSprite1/WisdomSameSprite1Controller.h"

namespace MyProject::WisdomSameSprite1 {
namespace {

using WorkPlayerSupport::WorkPlayer;

// The counts 1 and 12 lie just outside the range and 2 is its lower edge. For 0 only the start of
// the message is fixed, without the range.
TEST(WisdomSameSprite1Check, CountsOutsideTwoToElevenAreRefusedNamingTheTask) {
    struct Case {
        int count;
        const char* refusal;  // nullptr: accepted
    };
    for (const Case& c : {Case{2, nullptr}, Case{8, nullptr}, Case{1, "tasks task 4: 1 things, not 2 to 11"},
                          Case{12, "tasks task 4: 12 things, not 2 to 11"}, Case{0, "tasks task 4: 0 things"}}) {
        // A table of one row whose task number is 4, which is the number the refusals have to
        // name.
        const MasterTableObject<WorkWisdomSameSprite1Master> table(std::vector<WorkWisdomSameSprite1Master>{WorkWisdomSameSprite1Master(4, c.count)});
        if (!c.refusal) {
            EXPECT_NO_THROW(WisdomSameSprite1Controller::Check(table, "tasks")) << c.count;
            continue;
        }
        // Caught by hand instead of with a throw assertion because the message is examined too. A
        // return without an exception reaches ADD_FAILURE.
        try {
            WisdomSameSprite1Controller::Check(table, "tasks");
            ADD_FAILURE() << c.count << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // A substring search, so the message may say more before or after the expected part.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

// Steps the player until the numbered task is ready; false means the limit ran out first, and
// callers then print the player's failure text.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// The first 20 steps give a tap time to raise its block; without them the loop could find taps
// free and return before the reaction began. After that it waits at most 600 steps for the block
// to lift.
void Settle(WorkPlayer& player) {
    player.Step(20);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

// The full panel stands on the child's handed side and the title names that side first.
TEST(WisdomSameSprite1Screen, TheFullPanelStandsOnTheHandedSide) {
    const TestSupport::ShippedWorkRow row("wisdom_same_sprite_1");
    // Only the hand differs between the two turns, so any change in side or title comes from it.
    for (bool isLeft : {false, true}) {
        AdditionCoreTest::Board b;
        auto* screen = b.Make<WisdomSameSprite1Controller>(row.Row().Kind().templatePath);
        ASSERT_TRUE(screen);
        auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("wisdom_same_sprite_1"), MissionNumber(10), 46, 1,
                                                                           isLeft, false)));
        b.Await(setup);
        // Panels come in child order, not by where they stand: the first is expected to be the
        // full one for either hand, and its position is checked separately.
        const std::vector<Platform::Node*> panels = SelectAlignmentFinders::Panels(b.root, "Panels");
        ASSERT_EQ(panels.size(), 2u);
        const auto first = SelectAlignmentFinders::PictureButtons(panels[0]);
        const auto second = SelectAlignmentFinders::PictureButtons(panels[1]);
        EXPECT_EQ(first.size(), 8u) << "mission 10 shows eight things";
        EXPECT_EQ(second.size(), first.size() - 1);
        // Compares two truths: for a left-handed child the full panel's x must be below zero, for
        // a right-handed one it must not be.
        EXPECT_EQ(panels[0]->Position().x < 0.0f, isLeft) << "left-handed " << isLeft;
        const WorkTitle title = row.Title({}, isLeft ? "left" : "right");
        EXPECT_EQ(b.host.title.text, title.text) << "left-handed " << isLeft;
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices) << "left-handed " << isLeft;
        // The side word has to begin right behind the opening tag, at index 10, the length of the
        // tag. A title that names the other side first puts this word further on, and one without
        // it gives npos.
        EXPECT_EQ(b.host.title.text.find(isLeft ? "ひだり" : "みぎ"), std::string("<style=em>").size()) << b.host.title.text;
    }
}

// Any thing both panels show, on either panel, is a miss that leaves the task open; only the missing one answers.
TEST(WisdomSameSprite1Play, OnlyTheMissingThingIsRight) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_same_sprite_1"), MissionNumber(10))) << player.Failure();
    for (int task = 1; task <= 3; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        const std::string where = "task " + std::to_string(task);
        Platform::Node* root = player.TaskRoot();
        const std::vector<Platform::Node*> panels = SelectAlignmentFinders::Panels(root, "Panels");
        ASSERT_EQ(panels.size(), 2u) << where;
        Platform::Node* missing = SelectAlignmentFinders::MissingThing(root, true);
        ASSERT_TRUE(missing) << where;
        // PictureButtons lists direct children of a panel, so the missing thing's parent is the
        // full panel and the remaining one is the panel that lacks it.
        const auto full = SelectAlignmentFinders::PictureButtons(missing->Parent());
        const auto other = SelectAlignmentFinders::PictureButtons(missing->Parent() == panels[0] ? panels[1] : panels[0]);
        ASSERT_EQ(full.size(), other.size() + 1) << where;
        int misses = player.MissCount();
        // One wrong tap on each panel. If the full panel's first button is the missing thing, its
        // second is used; that index exists because MissingThing returns nullptr when the other
        // panel is empty, so the full one holds at least two.
        for (Platform::Node* wrong : {full[0].first == missing ? full[1].first : full[0].first, other.back().first}) {
            Platform::UITestInput::Tap(wrong);
            Settle(player);
            // The expected count is raised before each comparison, so a tap that counts twice or
            // not at all fails here.
            EXPECT_EQ(player.MissCount(), ++misses) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where;
        }
        Platform::UITestInput::Tap(missing);
        // The third task is the last one played, so there is no following task to wait for.
        if (task < 3) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        // The right tap must add no miss: the count stays two above where this task began.
        EXPECT_EQ(player.MissCount(), misses) << where;
    }
}

}  // namespace
}  // namespace MyProject::WisdomSameSprite1
