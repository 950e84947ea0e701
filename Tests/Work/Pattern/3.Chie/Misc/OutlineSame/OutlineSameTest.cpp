// The outline and shadow works as a child plays them (the same screens, a line or a shadow for the shape): which button is right on the same-or-different screen, the
// turns the rotate screen needs before its card is taken, a wrong card's return, the drag hint of the
// first task only, and the check of the task and pattern rows at load.
#include <algorithm>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlineSame/Scripts/OutlineSame/OutlineSameController.h"

namespace MyProject::OutlineSame {
namespace {

using WorkPlayerSupport::WorkPlayer;

// The works of each screen: the outline one and the shadow one.
const char* const kButtonWorks[]{"outline_same_1", "shadow_same_1"};
const char* const kDragWorks[]{"outline_same_2", "shadow_same_2"};
const char* const kRotateWorks[]{"outline_same_3", "shadow_same_3"};

// Needs an open task with an outline or shadow holder, since the holder is used without a check.
Platform::Node* Drop(Platform::Node* root) { return OutlineSameFinders::ShapeHolder(root)->Find("Drop"); }

// Adds twenty steps before the shared wait, so that an answer has time to start before the tap
// block is polled.
void Settle(WorkPlayer& player) {
    player.Step(20);
    OutlineSameFinders::Settle(player);
}

// Returns false when the task does not become ready within the limit, so callers assert on it
// before they touch the new screen.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// Tapped, then waited out; the miss count it left.
int MissesAfter(WorkPlayer& player, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    Settle(player);
    // This is the running total of the player, not the misses of this tap; callers compare it with
    // a count taken before.
    return player.MissCount();
}

// Like MissesAfter, it returns the running total. It also waits for the card's way home, so that a
// caller can check its position straight afterwards.
int MissesAfterDrop(WorkPlayer& player, Platform::Node* card, Platform::Node* drop) {
    Platform::UITestInput::DragTo(card, drop, 10);
    Settle(player);
    // A card that is not taken glides home in half a second.
    player.Step(60);
    return player.MissCount();
}

TEST(OutlineSamePlay, OnlyTheButtonSayingWhetherThePictureIsItsOutlinesIsRight) {
  for (const char* work : kButtonWorks) {
    SCOPED_TRACE(work);
    WorkPlayer player(TestWork::AllContents());
    bool sawSame = false, sawDifferent = false;
    // The loop stops as soon as both kinds of answer have been met, and three missions are the
    // most it plays. The two flags are checked after it, so a draw that showed only one kind fails
    // instead of passing unnoticed.
    for (int mission = 1; mission <= 3 && !(sawSame && sawDifferent); ++mission) {
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const bool same = OutlineSameFinders::IsOutlineOf(root, root->Find("Sample/Scale/Picture"));
            (same ? sawSame : sawDifferent) = true;
            // Only the shadow work has this node; the outline work skips the check.
            if (Platform::Node* shadow = root->Find("Shadow/Scale/Picture")) {
                // A right "same" slides the picture onto its shadow: the picture must cover it, not sink under it.
                EXPECT_GT(root->Find("Sample/Scale/Picture")->GetComponent<Platform::SpriteRenderer>()->sortingOrder(),
                          shadow->GetComponent<Platform::SpriteRenderer>()->sortingOrder());
            }
            Platform::Node* right = root->Find(same ? "Answers/Same" : "Answers/Different");
            Platform::Node* wrong = root->Find(same ? "Answers/Different" : "Answers/Same");
            // The wrong button is tapped first because the right one ends the task. The count
            // taken here is the base for both checks: one more after the wrong tap, and still only
            // one more after the right.
            const int before = player.MissCount();
            EXPECT_EQ(MissesAfter(player, wrong), before + 1) << "mission " << mission << " task " << task << (same ? " same" : " different");
            // A wrong answer must leave the child on the same task.
            EXPECT_EQ(player.CurrentTaskNumber(), task);
            Platform::UITestInput::Tap(right);
            // Task 5 is the last of the mission, so there is no next task to wait for.
            if (task < 5) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
            EXPECT_EQ(player.MissCount(), before + 1);
        }
        player.Finish();
    }
    EXPECT_TRUE(sawSame);
    EXPECT_TRUE(sawDifferent);
  }
}

TEST(OutlineSamePlay, TheTurnedCardsAreTakenOnlyWhenTheyStandLikeTheOutline) {
  for (const char* work : kRotateWorks) {
    SCOPED_TRACE(work);
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
    // The turns needed by the tasks played so far. Three tasks, each needing 1 to 3 turns with no
    // repeats, must between them show 1, 2 and 3.
    std::vector<int> neededSeen;
    for (int task = 1; task <= 3; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        Platform::Node* rotate = root->Find("Rotate");
        Platform::Node* drop = Drop(root);
        Platform::Node* right = nullptr;
        Platform::Node* other = nullptr;
        // The conditional picks which of the two pointers receives the card. If no card matches,
        // or all do, one of them stays null and the assertion below stops the test.
        for (Platform::Node* card : OutlineSameFinders::Cards(root))
            (OutlineSameFinders::IsOutlineOf(root, OutlineSameFinders::CardPicture(card)) ? right : other) = card;
        ASSERT_TRUE(right && other && rotate && drop);
        const int needed = OutlineSameFinders::TurnsNeeded(root);
        // One to three quarter turns, each drawn once in the scene.
        ASSERT_GE(needed, 1);
        ASSERT_LE(needed, 3);
        EXPECT_EQ(std::count(neededSeen.begin(), neededSeen.end(), needed), 0) << "task " << task;
        neededSeen.push_back(needed);
        // Taken before the first drag, so it is the resting place that a refused card has to
        // return to.
        const glm::vec3 home = right->LocalPosition();
        int misses = player.MissCount();
        // Unturned, and four turns (a whole round) further on: the right picture stands wrong.
        for (int presses : {0, 4}) {
            // Called for its tap and wait; the count it returns is not needed. Each press has to
            // settle before the next.
            for (int k = 0; k < presses; ++k) MissesAfter(player, rotate);
            EXPECT_EQ(OutlineSameFinders::TurnsNeeded(root), needed) << "after a whole round";
            // The expected count is raised by one with each refused drop, so misses stays the
            // running total for the checks further down.
            EXPECT_EQ(MissesAfterDrop(player, right, drop), ++misses) << "task " << task << ", " << presses << " presses";
            EXPECT_NEAR(glm::distance(right->LocalPosition(), home), 0.0f, 1e-3f) << "the card returns home";
        }
        // Turned like the outline (3 turns needed: 3 + 4 = 7 presses by now): the other picture is still a miss.
        for (int k = 0; k < needed; ++k) MissesAfter(player, rotate);
        // Confirms that the cards now stand right, so the miss that follows can only come from the
        // wrong picture.
        EXPECT_EQ(OutlineSameFinders::TurnsNeeded(root), 0);
        EXPECT_EQ(MissesAfterDrop(player, other, drop), ++misses) << "task " << task << ": the other picture";
        // The same card that was refused twice is dropped again, and only its angle differs. It
        // must be taken without adding to the count.
        Platform::UITestInput::DragTo(right, drop, 10);
        if (task < 3) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        EXPECT_EQ(player.MissCount(), misses) << "task " << task << ": the right picture, turned";
    }
  }
}

TEST(OutlineSamePlay, TheOtherPictureIsAMissAndReturnsAndTheHandShowsOnTaskOneOnly) {
  for (const char* work : kDragWorks) {
    SCOPED_TRACE(work);
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        // Gives the hand time to start before it is looked for.
        player.Step(30);
        EXPECT_EQ(root->GetComponentInChildren<DragTutorial>()->IsPlaying(), task == 1) << "task " << task;
        Platform::Node* right = nullptr;
        Platform::Node* other = nullptr;
        for (Platform::Node* card : OutlineSameFinders::Cards(root))
            (OutlineSameFinders::IsOutlineOf(root, OutlineSameFinders::CardPicture(card)) ? right : other) = card;
        ASSERT_TRUE(right && other);
        // The wrong card's resting place, read before it is dragged; after the miss it must lie
        // there again within a small tolerance.
        const glm::vec3 home = other->LocalPosition();
        const int before = player.MissCount();
        // The wrong card goes first, because the right one solves the task and brings up the next
        // screen.
        EXPECT_EQ(MissesAfterDrop(player, other, Drop(root)), before + 1);
        EXPECT_NEAR(glm::distance(other->LocalPosition(), home), 0.0f, 1e-3f);
        Platform::UITestInput::DragTo(right, Drop(root), 10);
        // The test ends with task 2, so only the first right drop is followed by a wait.
        if (task < 2) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
    }
  }
}

TEST(OutlineSameRows, ATaskOrPatternThatCannotBePlayedIsRefusedNamingIt) {
    using Pattern = WorkShadowSame1PatternMaster;
    // Both must be in the picture catalogue: the good row uses them and has to pass, while
    // "no-such" is refused for not being there.
    const std::string cat1 = "1", cat2 = "2";
    struct Case {
        const char* what;
        std::vector<WorkTaskPatternMaster> tasks;
        std::vector<Pattern> patterns;
        std::string fault;
    };
    // The base for the pattern rows below. Each bad pattern keeps its values but for one: the
    // second picture, a scale of 0 or a column count of 0. A refusal can thus be traced to that
    // value.
    const Pattern good(1, cat1, cat2, 1.0f, 1.0f, 2, 1.0f, 2);
    const Case cases[] = {
        {"good rows", {WorkTaskPatternMaster(1, {1})}, {good}, ""},
        {"a task without patterns", {WorkTaskPatternMaster(3, {})}, {good}, "tasks task 3: no pattern"},
        {"a missing pattern", {WorkTaskPatternMaster(4, {1, 9})}, {good}, "tasks task 4: no picture pair 9"},
        {"one picture twice", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, cat1, cat1, 1.0f, 1.0f, 2, 1.0f, 2)}, "patterns pattern 1: the two pictures are one"},
        {"a picture not in the catalogue", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, cat1, "no-such", 1.0f, 1.0f, 2, 1.0f, 2)},
         "patterns pattern 1: no catalogue picture no-such"},
        {"no scale", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, cat1, cat2, 1.0f, 0.0f, 2, 1.0f, 2)}, "patterns pattern 1: a scale not above 0"},
        {"no column", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, cat1, cat2, 1.0f, 1.0f, 2, 1.0f, 0)}, "patterns pattern 1: fewer than one card column"},
    };
    for (const Case& c : cases) {
        // Fresh tables for each row keep one row's fault from showing up in another.
        const MasterTableObject<WorkTaskPatternMaster> tasks(c.tasks);
        const MasterTableObject<Pattern> patterns(c.patterns);
        try {
            OutlineSameController::Check(tasks, "tasks", patterns, "patterns");
            // Reached only when Check accepted the rows, so a row with an expected fault fails
            // here.
            EXPECT_EQ(c.fault, "") << c.what;
        } catch (const Platform::InvalidOperationException& e) {
            // Catches good rows that were refused. The search on the next line could not, since an
            // empty text is found in any message.
            EXPECT_NE(c.fault, "") << c.what << ": " << e.what();
            // Looks for the fault as a part of the message, so Check may put other words around
            // it, but the table name, the row number and the reason must be there as written.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject::OutlineSame
