// The two- and three-shadow works: the rows the load refuses (each further pair needs a pattern of its
// own outside the first ones; three shadows need ShadowCount 3), the pairs drawn, and the answers as a
// child gives them: the same answer slides the pictures onto their shadows, the different one reveals them.
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectSameSample/SelectSameSampleFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/ShadowSameMany/ShadowSameManyFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ShadowSameMany/Scripts/ShadowSameMany/ShadowSameManyController.h"

namespace {

using namespace MyProject;
using Controller = ShadowSameMany::ShadowSameManyController;
// The limit for the waits written out in this file, shared with the select-same-sample finder.
constexpr int kFrames = SelectSameSampleFinder::kWallClockFrames;

// Each case is checked alone, as a table of one task against the same three patterns, so a fault
// can only come from that row.
TEST(ShadowSameManyRows, ATaskTheScreenCouldNotPlayIsRefusedNamingIt) {
    using Task = WorkShadowSameDouble1Master;
    // Ids 1 to 3 exist; the case with a missing pair asks for 9.
    const std::vector<WorkShadowSame1PatternMaster> patterns{WorkShadowSame1PatternMaster(1, "1", "2", 1, 1, 2, 1, 2),
                                                             WorkShadowSame1PatternMaster(2, "3", "16", 1, 1, 2, 1, 2),
                                                             WorkShadowSame1PatternMaster(3, "4", "24", 1, 1, 2, 1, 2)};
    struct Case {
        const char* what;
        Task task;
        // Number of shadows on the screen, given to Check apart from the task's own count. The
        // task needs pairs - 1 further patterns that are not among its first ones.
        int pairs;
        // Text the exception message must hold; empty means the row has to be accepted.
        std::string fault;
    };
    // With first ids {1, 2} and other id {2}, nothing is left outside the first ones, so the one
    // further pattern for two shadows is lacking. With others {2, 2} on three shadows, the
    // repeated id counts once: 1 where 2 are needed. A count of 7 passes on two shadows, yet a
    // count of 2 is refused on three.
    const Case cases[] = {
        {"two shadows", Task(4, 2, {1}, {2}), 2, ""},
        {"two shadows ignore the count", Task(4, 7, {1}, {2}), 2, ""},
        {"three shadows", Task(4, 3, {1}, {2, 3}), 3, ""},
        {"no pattern", Task(4, 2, {}, {2}), 2, "tasks task 4: no pattern"},
        {"the other id is a first one", Task(4, 2, {1, 2}, {2}), 2, "tasks task 4: fewer than 1 other patterns outside its patterns"},
        {"one other id twice", Task(4, 3, {1}, {2, 2}), 3, "tasks task 4: fewer than 2 other patterns outside its patterns"},
        {"a count of two on three shadows", Task(4, 2, {1}, {2, 3}), 3, "tasks task 4: ShadowCount 2 on a screen of 3 shadows"},
        {"a missing pair", Task(4, 2, {1}, {9}), 2, "tasks task 4: no picture pair 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Controller::Check(Controller::TaskTable(std::vector<Task>{c.task}), "tasks", Controller::PatternTable(patterns), c.pairs);
            EXPECT_EQ(c.fault, "");
        } catch (const Platform::InvalidOperationException& e) {
            // Catches a good row that threw; the search below would accept any message for an
            // empty fault.
            EXPECT_NE(c.fault, "") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

// Goes through no differing pair (-1) and then each of the three positions in turn.
TEST(ShadowSameManyRows, OnlyTheDifferingPairShowsTwoPictures) {
    // Pairs runs with an engine and the shipped masters in scope, which the row checks above do
    // without.
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const WorkShadowSame1PatternMaster a(1, "1", "2", 1, 1, 2, 1, 2), b(2, "3", "16", 1, 1, 2, 1, 2), c(3, "4", "24", 1, 1, 2, 1, 2);
    for (int differing : {-1, 0, 1, 2}) {
        SCOPED_TRACE(differing);
        const std::vector<Controller::Pictures> pairs = Controller::Pairs({&a, &b, &c}, differing);
        ASSERT_EQ(pairs.size(), 3u);
        // Both sides are truth values. For differing 1, only pair 1 may hold two unequal pictures;
        // for -1 no index matches, so all three pairs must hold equal ones.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(pairs[j][0] != pairs[j][1], j == differing) << "pair " << j;
    }
}

// The drawn pair k matches on two shadows and differs on three: on the same k and two pairs the two
// ways mark opposite pairs, and a same-shape task marks none either way.
TEST(ShadowSameManyRows, TheDrawnPairMatchesOnTwoShadowsAndDiffersOnThree) {
    using Drawn = Controller::DrawnPair;
    // Pinned first, because the table below takes its way of marking from DrawnPairOf.
    EXPECT_EQ(Controller::DrawnPairOf(2), Drawn::Matches);
    EXPECT_EQ(Controller::DrawnPairOf(3), Drawn::Differs);
    struct Case {
        int pairs;
        bool isSame;
        int k;
        // Entry j is true when pair j is to show two different pictures.
        std::vector<bool> differing;
    };
    // With two pairs and k 0, the drawn pair 0 matches and pair 1 differs, giving {false, true}.
    // With three pairs and k 0, the drawn pair is the one that differs, giving {true, false,
    // false}. When isSame is true, k has no effect.
    const Case cases[] = {
        {2, false, 0, {false, true}},       {2, false, 1, {true, false}},        {2, true, 0, {false, false}},
        {2, true, 1, {false, false}},       {3, false, 0, {true, false, false}}, {3, false, 1, {false, true, false}},
        {3, false, 2, {false, false, true}}, {3, true, 2, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pairs) + " pairs, k " + std::to_string(c.k) + (c.isSame ? ", same" : ", different"));
        EXPECT_EQ(Controller::Differing(c.pairs, c.isSame, c.k, Controller::DrawnPairOf(c.pairs)), c.differing);
    }
    // Passes both ways directly instead of asking DrawnPairOf, so each is tried on two and on
    // three pairs. For three pairs and k 1, Differs marks {false, true, false} and Matches the
    // opposite, {true, false, true}.
    for (int pairs : {2, 3}) {
        for (int k = 0; k < pairs; ++k) {
            SCOPED_TRACE(std::to_string(pairs) + " pairs, k " + std::to_string(k));
            const std::vector<bool> matches = Controller::Differing(pairs, false, k, Drawn::Matches);
            const std::vector<bool> differs = Controller::Differing(pairs, false, k, Drawn::Differs);
            for (int j = 0; j < pairs; ++j) EXPECT_NE(matches[j], differs[j]) << "pair " << j;
            EXPECT_FALSE(matches[k]);
            EXPECT_TRUE(differs[k]);
        }
    }
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const WorkShadowSame1PatternMaster a(1, "1", "2", 1, 1, 2, 1, 2), b(2, "3", "16", 1, 1, 2, 1, 2);
    // Carries the flags through to the pictures: Differing gives {false, true} here, and Pairs
    // takes that list where the test before passed a single index.
    const std::vector<Controller::Pictures> shown = Controller::Pairs({&a, &b}, Controller::Differing(2, false, 0, Drawn::Matches));
    EXPECT_EQ(shown[0][0], shown[0][1]) << "pair k keeps one picture";
    EXPECT_NE(shown[1][0], shown[1][1]) << "the other pair shows both";
}

// The path must exist under root, as the found node is used unchecked. The value is relative to
// the node's parent.
float LocalX(Platform::Node* root, const char* path) { return root->Find(path)->LocalPosition().x; }

// Plays the first five tasks of mission 1 in both works. Each task gets the wrong answer first,
// since the right one closes it, and the positions are compared with those read before any tap.
TEST(ShadowSameManyPlay, AMissShakesOnlyAndTheRightAnswerSlidesOrReveals) {
    Platform::Log::SetEcho(false);
    // Noted over both works together and checked at the end. Had only one kind of task come up,
    // the slide or the reveal would have gone untested while the loop still passed.
    bool sawSame = false, sawDifferent = false;
    for (const char* work : {"shadow_same_double_1", "shadow_same_triple_1"}) {
        SCOPED_TRACE(work);
        // A new player for each work, so the task numbers start at 1 again.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            SCOPED_TRACE(task);
            ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(task); }, kFrames, "the task")) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            // Read from the sprites on screen before any tap, so the test follows whichever kind
            // of task was drawn.
            const bool same = ShadowSameManyFinder::IsAllSame(root);
            (same ? sawSame : sawDifferent) = true;
            // The resting place of the samples, used to show that neither a miss nor the different
            // answer moves them.
            const float samplesX = LocalX(root, "Pairs/Samples");
            const int misses = player.MissCount();
            // Taps the button that is wrong for this task and lets it settle, so the position
            // below is not read in the middle of a shake.
            ASSERT_TRUE(SelectSameSampleFinder::TapAndSettle(player, root->Find(same ? "Answers/Different" : "Answers/Same"))) << player.Failure();
            EXPECT_EQ(player.MissCount(), misses + 1);
            EXPECT_FLOAT_EQ(LocalX(root, "Pairs/Samples"), samplesX) << "a miss moves nothing";
            // Tapped without settling, because the wait below has to meet the closing while it is
            // still on screen.
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Same" : "Answers/Different"));
            auto* shadow = root->Find("Pairs/Shadows/Shadow1")->GetComponent<Platform::SpriteRenderer>();
            // Halfway through the closing: slid together, or the shadows shown in colour.
            ASSERT_TRUE(player.WaitUntil([&] {
                // The same answer is done when samples and shadows both stand at local x 0, one
                // upon the other. The different answer is done when the red and green of the first
                // shadow reach full; that shadow stands for the rest.
                return same ? std::abs(LocalX(root, "Pairs/Samples")) < 1e-3f && std::abs(LocalX(root, "Pairs/Shadows")) < 1e-3f
                            : shadow->color().r >= 0.999f && shadow->color().g >= 0.999f;
            }, kFrames, same ? "the slide" : "the reveal")) << player.Failure();
            if (!same) {
                // Read once the reveal is through, when a slide would already have moved the
                // samples.
                EXPECT_FLOAT_EQ(LocalX(root, "Pairs/Samples"), samplesX) << "the different answer slides nothing";
            }
            // Only tasks 1 to 4 are followed by another one that this loop plays.
            if (task < 5) {
                ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(task + 1); }, kFrames, "the next task")) << player.Failure();
            }
        }
        // Called after the fifth task, before the loop makes the player for the next work.
        player.Finish();
    }
    EXPECT_TRUE(sawSame);
    EXPECT_TRUE(sawDifferent);
    Platform::Log::SetEcho(true);
}

// Writes two pictures for each work, one before any answer and one after the right answer.
TEST(ShadowSameManyShot, EachScreenAtStartAndAnswered) {
    Platform::Log::SetEcho(false);
    // One window serves both works and has to outlive the loop, as each picture is read from its
    // device.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // Taken as std::string so that the picture names can be joined with + below; two plain
    // character arrays could not be.
    for (const std::string work : {"shadow_same_double_1", "shadow_same_triple_1"}) {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kFrames, "the task")) << player.Failure();
        // The start picture is taken 60 frames after the task is ready, not on the first ready
        // frame.
        player.Step(60);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (work + "_start.png")).string());
        Platform::Node* root = player.TaskRoot();
        const bool same = ShadowSameManyFinder::IsAllSame(root);
        Platform::UITestInput::Tap(root->Find(same ? "Answers/Same" : "Answers/Different"));
        // The checkmark looked for belongs to the button just tapped, so it shows that this answer
        // was taken as right.
        ASSERT_TRUE(player.WaitUntil([&] { return root->Find(same ? "Answers/Same/Checkmark" : "Answers/Different/Checkmark")->ActiveSelf(); }, kFrames,
                                     "the checkmark"));
        // Leaves the closing time to play on after the checkmark before the second picture is
        // taken.
        player.Step(120);
        window->Device().ReadBackBuffer().WritePng((folder / (work + "_answered.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
