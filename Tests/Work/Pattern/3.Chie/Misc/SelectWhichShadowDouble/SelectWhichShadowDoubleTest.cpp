// The hidden-in-the-shadow works: which pictures stand beside the hidden ones, which rows the load
// refuses, and the screens as a child plays them (both shadows to find; the turned one upright first).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectWhichShadowDoubleMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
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
#include "Tests/Work/Pattern/3.Chie/Misc/SelectWhichShadowDouble/SelectWhichShadowDoubleFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/SelectWhichShadowDouble1/SelectWhichShadowDouble1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWhichShadowDouble/Scripts/SelectWhichShadowDouble2/SelectWhichShadowDouble2Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::SelectWhichShadowDouble;
using Double1 = SelectWhichShadowDouble1::SelectWhichShadowDouble1Controller;
using Double2 = SelectWhichShadowDouble2::SelectWhichShadowDouble2Controller;
namespace Finder = MyProject::SelectWhichShadowDoubleFinder;

namespace SampleFinder = MyProject::SelectSameSampleFinder;
constexpr int kTaskFrames = SampleFinder::kWallClockFrames;

TEST(SelectWhichShadowDoubleRules, NoOtherPictureIsOfAHiddenPicturesGroupOrOfNoCategory) {
    // The engine is declared before the masters scope, so the scope ends first and the engine is
    // still there while it does.
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // Pictures with variants of their own group, and one without.
    for (const auto& ids : std::vector<std::vector<std::string>>{{"1", "2"}, {"216", "57"}, {"101", "130"}}) {
        const Pictures hidden = PicturesOf(ids, "");
        const Pictures others = Double1::OtherCandidates(hidden);
        // Without this an empty candidate list would pass, as the loop below would have nothing to
        // check.
        ASSERT_FALSE(others.empty());
        for (const CommonSpriteMaster* other : others) {
            EXPECT_FALSE(other->IsIndependent()) << other->Name();
            // Compared with each hidden picture, not just the first: a variant of either one would
            // look like a second right answer.
            for (const CommonSpriteMaster* h : hidden) EXPECT_NE(other->CommonSpriteGroupId(), h->CommonSpriteGroupId()) << other->Name() << " beside " << h->Name();
        }
    }
}

// Runs a check both ways. With an empty message the check must pass and a throw is a failure; with
// a message it must throw InvalidOperationException whose text contains that message. Any other
// exception type is not caught here and fails the test by itself.
void ExpectRefused(const std::function<void()>& check, const std::string& message) {
    try {
        check();
        if (!message.empty()) ADD_FAILURE() << "taken: " << message;
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_FALSE(message.empty()) << e.what();
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

TEST(SelectWhichShadowDoubleRules, TheLoadCheckNamesTableAndTaskOrPatternOfARowTheScreenCouldNotPlay) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    using Task = WorkSelectWhichShadowDouble1Master;
    using Hidden = WorkSelectWhichShadowDouble1PatternMaster;
    using Set = WorkSelectWhichShadowDouble2PatternMaster;
    const std::vector<Hidden> two{Hidden("1"), Hidden("57")};
    // One set of tables for the first screen. A Task is its id and its number of buttons, so
    // Task(3, 7) is task 3 with seven buttons; an empty message means the rows must be taken.
    struct Case1 {
        std::vector<Task> tasks;
        std::vector<Hidden> hidden;
        const char* message;
    };
    // The first case takes both ends of the allowed range, 2 and 6 buttons, and the next two step
    // just outside it with 1 and 7. The others keep a valid task and spoil only the pictures, so
    // the refusal can come from nothing else.
    const Case1 cases1[]{
        {{Task(1, 2), Task(2, 6)}, two, ""},
        {{Task(3, 1)}, two, "tasks task 3: 1 buttons, fewer than 2"},
        {{Task(3, 7)}, two, "tasks task 3: 7 buttons, more than the screen's 6"},
        {{Task(1, 3)}, {Hidden("1")}, "patterns: fewer than two pictures to hide"},
        {{Task(1, 3)}, {Hidden("1"), Hidden("no-such")}, "patterns: no catalogue picture no-such"},
        {{Task(1, 3)}, {Hidden("1"), Hidden("57"), Hidden("1")}, "patterns: picture 1 listed twice"},
    };
    for (const Case1& c : cases1) {
        SCOPED_TRACE(c.message);
        ExpectRefused([&] { Double1::Check(TaskTable(c.tasks), "tasks", Double1::PatternTable(c.hidden), "patterns", 6); }, c.message);
    }
    // More buttons than the catalogue has other pictures for.
    const int tooMany = static_cast<int>(Double1::OtherCandidates({}).size()) + 1;
    ExpectRefused([&] { Double1::Check(TaskTable({Task(5, tooMany)}), "tasks", Double1::PatternTable(two), "patterns", tooMany); },
                  "tasks task 5: " + std::to_string(tooMany) + " buttons, more than the catalogue has other pictures for");

    // The second screen's patterns are whole sets of look-alikes instead of single pictures, so
    // its refusals name a set.
    struct Case2 {
        std::vector<Task> tasks;
        std::vector<Set> sets;
        const char* message;
    };
    // Sets are numbered from 1 in the messages, so the bad second set is "set 2". It lists picture
    // 3 twice, which counts as one different picture and is too few.
    const Case2 cases2[]{
        {{Task(1, 4)}, {Set({"1", "2", "18", "37"})}, ""},
        {{Task(2, 1)}, {Set({"1", "2"})}, "tasks task 2: 1 buttons, fewer than 2"},
        {{Task(1, 2)}, {}, "patterns: no picture set"},
        {{Task(1, 2)}, {Set({"1", "2"}), Set({"3", "3"})}, "patterns set 2: fewer than two different pictures"},
        {{Task(1, 2)}, {Set({"1", "no-such"})}, "patterns set 1: no catalogue picture no-such"},
    };
    for (const Case2& c : cases2) {
        SCOPED_TRACE(c.message);
        ExpectRefused([&] { Double2::Check(TaskTable(c.tasks), "tasks", Double2::PatternTable(c.sets), "patterns", 4); }, c.message);
    }
}

// How far the hidden picture has faded in over its shadow: 0 while it is hidden, 1 when it is
// fully shown.
float PictureAlpha(Platform::Node* shadow) { return shadow->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->color().a; }

// A button with no Checkmark node counts as unmarked, the same as one whose mark is inactive.
bool HasCheckmark(Platform::Node* button) {
    Platform::Node* mark = button->Find("Checkmark");
    return mark && mark->ActiveSelf();
}

// Taps and lets the screen settle. A failed assertion leaves only this helper, not the test that
// called it, so the test goes on with the failure recorded.
void Tap(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) { ASSERT_TRUE(SampleFinder::TapAndSettle(player, node)) << player.Failure(); }

TEST(SelectWhichShadowDoubleScreen, BothHiddenPicturesAreFoundInEitherOrderEachFadingInOverItsShadow) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("select_which_shadow_double_1"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(task); }, kTaskFrames, "the task")) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        // Read again for each task, because the nodes belong to that task's root. The list is not
        // const, as the second task swaps it.
        std::vector<Platform::Node*> hidden = Finder::Buttons(root, true);
        const std::vector<Platform::Node*> others = Finder::Buttons(root, false);
        const std::vector<Platform::Node*> shadows = Finder::Shadows(root);
        ASSERT_EQ(hidden.size(), 2u);
        ASSERT_EQ(shadows.size(), 2u);
        ASSERT_FALSE(others.empty());
        EXPECT_EQ(PictureAlpha(shadows[0]), 0.0f);
        EXPECT_EQ(PictureAlpha(shadows[1]), 0.0f);
        // The second task takes them the other way round.
        if (task == 2) std::swap(hidden[0], hidden[1]);
        // The player's count runs on through the mission, so each task is measured from its own
        // start: the first goes from 0 to 1, the second from 1 to 2.
        const int misses = player.MissCount();
        Tap(player, hidden[0]);
        EXPECT_TRUE(HasCheckmark(hidden[0]));
        // The buttons come in board order and need not match the order of the shadows. The larger
        // alpha therefore stands for the shadow just found and the smaller one for the shadow
        // still closed, whichever is which.
        ASSERT_TRUE(player.WaitUntil([&] { return std::max(PictureAlpha(shadows[0]), PictureAlpha(shadows[1])) >= 1.0f; }, kTaskFrames, "the fade"));
        EXPECT_FLOAT_EQ(std::max(PictureAlpha(shadows[0]), PictureAlpha(shadows[1])), 1.0f) << "its picture has faded in";
        EXPECT_FLOAT_EQ(std::min(PictureAlpha(shadows[0]), PictureAlpha(shadows[1])), 0.0f) << "the other shadow still hides its picture";
        Tap(player, others.front());
        EXPECT_EQ(player.MissCount(), misses + 1);
        Tap(player, hidden[0]);
        EXPECT_EQ(player.MissCount(), misses + 1) << "a found picture again is no miss";
        // The same root means the task has not been replaced by the next one after a single find.
        EXPECT_EQ(player.TaskRoot(), root) << "the task waits for the second";
        Tap(player, hidden[1]);
        // The loop plays two tasks only, so after the second there is no further one to wait for.
        if (task < 2) {
            ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(task + 1); }, kTaskFrames, "the next task")) << player.Failure();
        }
        EXPECT_EQ(player.MissCount(), misses + 1);
    }
    Platform::Log::SetEcho(true);
}

TEST(SelectWhichShadowDoubleScreen, TheTurnedShadowStandsUprightBeforeItsPictureFadesIn) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("select_which_shadow_double_2"), MissionNumber(6))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
    Platform::Node* root = player.TaskRoot();
    Platform::Node* turn = root->Find("Rotate");
    Platform::Node* shadow = Finder::Shadows(root).at(0);
    const std::vector<Platform::Node*> right = Finder::Buttons(root, true);
    const std::vector<Platform::Node*> wrong = Finder::Buttons(root, false);
    ASSERT_EQ(right.size(), 1u);
    ASSERT_EQ(wrong.size(), 3u) << "four look-alikes";
    // The starting turn in degrees, kept for comparison. The assertion below makes sure there is a
    // turn to undo, else the rest would prove nothing.
    const float tilt = turn->LocalEulerAngles().z;
    ASSERT_GT(std::abs(tilt), 1.0f);
    Tap(player, wrong.front());
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_FLOAT_EQ(turn->LocalEulerAngles().z, tilt) << "a miss turns nothing";
    // A plain tap without settling: a settled one could run past the turn that the wait below has
    // to watch.
    Platform::UITestInput::Tap(right.front());
    bool turning = false;
    // The condition also does the checking: each time it is asked before the shadow is upright,
    // the picture must still be fully hidden.
    ASSERT_TRUE(player.WaitUntil([&] {
        const float z = turn->LocalEulerAngles().z;
        // Angles may come back near 360 as well as near 0, so both count as upright: 0.3 and 359.8
        // end the wait, 30 does not.
        if (std::abs(z) > 0.5f && std::abs(z - 360.0f) > 0.5f) {
            // Set once the shadow is seen between its starting tilt and upright, for instance at
            // 60 after starting from 90. A shadow that jumped upright at once would leave it false
            // and fail below.
            turning = turning || std::abs(z - tilt) > 0.5f;
            EXPECT_EQ(PictureAlpha(shadow), 0.0f) << "fading at " << z;
            return false;
        }
        return true;
    }, kTaskFrames, "upright")) << player.Failure();
    EXPECT_TRUE(turning);
    ASSERT_TRUE(player.WaitUntil([&] { return PictureAlpha(shadow) >= 1.0f; }, kTaskFrames, "the picture")) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, kTaskFrames, "the next task")) << player.Failure();
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

// Plays each work up to its first find and writes a picture before and after. The images are not
// compared with anything here; the test fails only if a screen cannot be opened, made ready or
// brought to its fade.
TEST(SelectWhichShadowDoubleShot, EachScreenAtStartAndWithAPictureFound) {
    Platform::Log::SetEcho(false);
    // Made before the players and kept for both works, since the screens are read back from this
    // window's device.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    for (const std::string work : {"select_which_shadow_double_1", "select_which_shadow_double_2"}) {
        SCOPED_TRACE(work);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(10))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
        player.Step(60);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (work + "_start.png")).string());
        Platform::Node* root = player.TaskRoot();
        Platform::UITestInput::Tap(Finder::Buttons(root, true).at(0));
        const std::vector<Platform::Node*> shadows = Finder::Shadows(root);
        // Either shadow may be the one that opens in the first work, and the second work has only
        // one. Asking for any shadow fits both.
        ASSERT_TRUE(player.WaitUntil([&] {
            return std::any_of(shadows.begin(), shadows.end(), [](Platform::Node* shadow) { return PictureAlpha(shadow) >= 1.0f; });
        }, kTaskFrames, "the fade")) << player.Failure();
        window->Device().ReadBackBuffer().WritePng((folder / (work + "_found.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
