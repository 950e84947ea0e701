// The shadow-part work: which rows the load refuses, the wrong parts it may offer, and the screen as a
// child plays it (a wrong card or one let go elsewhere goes home, the right one ends the task).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectSameSample/SelectSameSampleFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/ShadowPart/ShadowPartFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ShadowPart/Scripts/ShadowPart1/ShadowPart1Controller.h"

namespace {

using namespace MyProject;
using Controller = ShadowPart::ShadowPart1::ShadowPart1Controller;
namespace Finder = MyProject::ShadowPartFinder;
// The limit handed to the waits in this file, shared with the select-same-sample finder so that
// these screens are given the same time.
constexpr int kFrames = SelectSameSampleFinder::kWallClockFrames;

// Builds a pattern whose right part is named "part", so a wrong list that holds "part" repeats the
// right one. The default layout of 2 by 2 has four places, enough for the three cards most rows
// ask for; a row that tests the layout passes its own columns and rows.
WorkShadowPart1PatternMaster Pattern(int id, std::vector<std::string> wrong, int columns = 2, int rows = 2) {
    return WorkShadowPart1PatternMaster(id, "dir", "scene", "part", 0.5f, 0.5f, std::move(wrong), 2.5f, columns, rows);
}

TEST(ShadowPart1Rows, ATaskOrPatternThatCannotBePlayedIsRefusedNamingIt) {
    using Task = WorkTaskChoiceCountPatternMaster;
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        std::vector<WorkShadowPart1PatternMaster> patterns;
        // Text that must appear in the exception message. Empty means Check has to return without
        // throwing.
        std::string fault;
    };
    // A task with 3 cards needs the right part, two usable wrong parts and three places. {"a",
    // "b"} on 2 by 2 gives 1 + 2 = 3 cards in 4 places and passes. {"a", "part"} leaves only "a",
    // so 2 cards at most, and a layout of 2 columns and 1 row holds 2; both refuse 3 cards.
    const Case cases[] = {
        {"good rows", {Task(1, 3, {1})}, {Pattern(1, {"a", "b"})}, ""},
        {"no pattern", {Task(2, 3, {})}, {Pattern(1, {"a", "b"})}, "tasks task 2: no pattern"},
        {"a missing pattern", {Task(2, 3, {1, 9})}, {Pattern(1, {"a", "b"})}, "tasks task 2: no pattern 9 in patterns"},
        {"one card", {Task(2, 1, {1})}, {Pattern(1, {"a", "b"})}, "tasks task 2: 1 cards, fewer than 2"},
        // The part itself among the wrong ones is never offered, so it does not count.
        {"too few wrong parts", {Task(2, 3, {1})}, {Pattern(1, {"a", "part"})}, "tasks task 2: 3 cards, more than the wrong parts of patterns pattern 1 allow"},
        {"a small layout", {Task(2, 3, {1})}, {Pattern(1, {"a", "b"}, 2, 1)}, "tasks task 2: 3 cards, more than the card layout of patterns pattern 1 holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Controller::Check(Controller::TaskTable(c.tasks), "tasks", Controller::PatternTable(c.patterns), "patterns");
            // Reached only when Check did not throw, so a row that expects a fault fails here.
            EXPECT_EQ(c.fault, "");
        } catch (const Platform::InvalidOperationException& e) {
            // Needed beside the search below: an empty text is found in any message, so a good row
            // that threw would otherwise pass.
            EXPECT_NE(c.fault, "") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // The right part is dropped from the list and the others keep their order.
    EXPECT_EQ(Controller::WrongParts(Pattern(1, {"a", "part", "b"})), (std::vector<std::string>{"a", "b"}));
}

// Waits until the player reports the numbered task ready. The result goes back to the caller,
// whose ASSERT_TRUE stops the test, since a later step would work on a task that is not there.
bool NextTask(WorkPlayerSupport::WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, kFrames, "task " + std::to_string(task));
}

// Until the cards have grown in: a card at scale 0 cannot be taken.
bool CardsShown(WorkPlayerSupport::WorkPlayer& player, Platform::Node* root) {
    // The cards are collected once and their scales read again on each check, so call this only
    // after the task is ready. An empty list counts as shown at once.
    const std::vector<Platform::Node*> cards = Finder::Cards(root);
    return player.WaitUntil([&] {
        return std::all_of(cards.begin(), cards.end(), [](Platform::Node* c) { return c->LocalScale().x >= 0.999f; });
    }, kFrames, "the cards");
}

// Dragged and let go, then waited until the card has glided home.
void DragAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* card, Platform::Node* to) {
    // The resting place has to be read before the drag moves the card.
    const glm::vec3 home = card->LocalPosition();
    Platform::UITestInput::DragTo(card, to, 10);
    // The drag's moves and release are played over the next frames.
    player.Step(14);
    // Without the steps above, the card might not have left home yet and this wait would pass at
    // once. A failed ASSERT_TRUE leaves only this helper, so the calling test runs on.
    ASSERT_TRUE(player.WaitUntil([&] { return glm::distance(card->LocalPosition(), home) < 1e-3f; }, kFrames, "home")) << player.Failure();
}

// Plays the first two tasks of mission 1 with one player. In each task the two drops that must
// send a card home come first, because the right card on the shadow ends the task and leaves
// nothing more to try.
TEST(ShadowPart1Play, AWrongCardOrOneLetGoElsewhereGoesHomeAndTheHandShowsOnTaskOneOnly) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("shadow_part_1"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        ASSERT_TRUE(CardsShown(player, root)) << player.Failure();
        // The component is looked up on both tasks and must exist on both; only IsPlaying tells
        // them apart.
        DragTutorial* hand = root->GetComponentInChildren<DragTutorial>();
        if (task == 1) {
            // The hand need not be playing the moment the cards are shown, so task 1 waits for it,
            // while task 2 is checked once.
            EXPECT_TRUE(player.WaitUntil([&] { return hand->IsPlaying(); }, kFrames, "the hand")) << player.Failure();
        } else {
            EXPECT_FALSE(hand->IsPlaying());
        }
        const std::vector<Platform::Node*> right = Finder::CardsShowing(root, true);
        const std::vector<Platform::Node*> wrong = Finder::CardsShowing(root, false);
        ASSERT_EQ(right.size(), 1u);
        ASSERT_EQ(wrong.size(), 1u) << "mission 1 shows two cards";
        // Counted from here in each task, so the checks hold whatever number the task before left
        // behind.
        const int misses = player.MissCount();
        DragAndSettle(player, wrong.front(), Finder::Drop(root));
        EXPECT_EQ(player.MissCount(), misses + 1);
        // The right card is let go over the cards' own parent instead of the drop place. It must
        // glide home without adding a miss, so the count stays at the one from the wrong card.
        DragAndSettle(player, right.front(), root->Find("Cards"));
        EXPECT_EQ(player.MissCount(), misses + 1) << "let go away from the shadow";
        // DragAndSettle would not do here, as it waits for the card to come home and a fitted card
        // stays on the shadow.
        Platform::UITestInput::DragTo(right.front(), Finder::Drop(root), 10);
        // Task 1 has to lead on to task 2 for the next round. The loop stops at task 2, so no
        // third task is awaited.
        if (task < 2) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        EXPECT_EQ(player.MissCount(), misses + 1);
    }
    Platform::Log::SetEcho(true);
}

// Checks on mission 10 that card and shadow are drawn at one size, then writes one picture of the
// start and one of the fitted part.
TEST(ShadowPart1Shot, TheStartAndTheFittedPart) {
    Platform::Log::SetEcho(false);
    // Held to the end of the test, because both pictures are read back from its device.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("shadow_part_1"), MissionNumber(10))) << player.Failure();
    ASSERT_TRUE(NextTask(player, 1)) << player.Failure();
    Platform::Node* root = player.TaskRoot();
    // The scales compared below are only final once the cards have grown in.
    ASSERT_TRUE(CardsShown(player, root)) << player.Failure();
    // A card drawn smaller or larger than the shadow it fits would not cover it once dropped.
    const glm::vec3 cardScale = OutlineSameFinders::CardPicture(Finder::CardsShowing(root, true).at(0))->LossyScale();
    const glm::vec3 shadowScale = root->Find("Correct/Illustration/Shadow")->LossyScale();
    EXPECT_NEAR(cardScale.x, shadowScale.x, 1e-4f);
    EXPECT_NEAR(cardScale.y, shadowScale.y, 1e-4f);
    const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    window->Device().ReadBackBuffer().WritePng((folder / "shadow_part_1_start.png").string());
    Platform::UITestInput::DragTo(Finder::CardsShowing(root, true).at(0), Finder::Drop(root), 10);
    player.Step(14);
    ASSERT_TRUE(player.WaitUntil([&] { return root->Find("Checkmark")->ActiveSelf(); }, kFrames, "the checkmark")) << player.Failure();
    // The second picture is taken some frames after the checkmark turns active, not on that very
    // frame.
    player.Step(20);
    window->Device().ReadBackBuffer().WritePng((folder / "shadow_part_1_fitted.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
