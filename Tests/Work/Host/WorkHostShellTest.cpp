// The shell parts the host scene files wire up (leave-work dialog, work-area entrance and drop, clear-effect
// camera, light bulb, camera rule), played through the shipped scene files with the test work.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <type_traits>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/WorkCanvasScene/WorkCanvasScene.h"
#include "Base/Scenes/WorkMixScene/WorkMixScene.h"
#include "Base/Scenes/WorkMixScene/WorkSceneHost.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Layers/Layers.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Work/Tween/TweenWorkAreaOut.h"
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using WorkPlayerSupport::PlayOptions;
using WorkPlayerSupport::WorkPlayer;

// Runs the same test bodies against each host type in the Hosts list. Tests reach the scene by
// name through Platform::UITestInput::Find, look nodes up anew at each call, and advance time only
// by stepping the player. A pointer kept across a scene change would be stale, which is why the
// helpers cache nothing.
template <class THost>
class WorkHostShellTest : public ::testing::Test {
protected:
    // The echo switch is global, so TearDown has to turn it on again for the tests that follow.
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override { Platform::Log::SetEcho(true); }

    // One string serves both as the scene to open and as the name of the host's node. A type other
    // than WorkMixScene falls through to the canvas name, so a third host in the list needs its
    // own branch here.
    static std::string SceneName() { return std::is_same_v<THost, WorkMixScene> ? "WorkMixScene" : "WorkCanvasScene"; }
    // Overwrites whatever sceneName the caller passed. Mission 2 differs from the plain start
    // record's mission 1, so a mission number lost on the way to mission select shows up as a
    // mismatch.
    bool Open(PlayOptions options = {}) {
        options.sceneName = SceneName();
        return player.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(2), options);
    }
    Platform::Node* HostNode() { return Platform::UITestInput::Find(SceneName()); }
    THost* Host() {
        Platform::Node* node = HostNode();
        return node ? node->GetComponent<THost>() : nullptr;
    }
    // Hidden until opened, so found from the canvas.
    Platform::Node* DialogNode() {
        Platform::Node* canvas = Platform::UITestInput::Find("Canvas");
        return canvas ? canvas->Find("BackCheckDialog") : nullptr;
    }
    // Null when the canvas, the dialog node or its component is absent, so a test asserts it once
    // before dereferencing.
    WorkCommon::BackCheckDialog* Dialog() {
        Platform::Node* node = DialogNode();
        return node ? node->GetComponent<WorkCommon::BackCheckDialog>() : nullptr;
    }
    void TapBack() {
        Platform::UITestInput::Tap("Canvas/WorkHeader/Side/BackButton");
        player.Step();
    }
    // The pressed flag has to be set before Update, which is called by hand so that the press is
    // taken in this very call and not left to the next frame.
    void PressBackKey() {
        AndroidBackKey::IsPressedVirtual() = true;
        AndroidBackKey::Update();
        player.Step();
    }
    // The question is up and takes taps.
    bool WaitForQuestion() {
        // Both halves matter: IsOpen says the question is up, and the lifted tap block says the
        // tap that follows can reach a button. Dialog() is looked up in each round, so a missing
        // dialog ends in a timeout and not a crash.
        return player.Engine().RunUntil([&] { return Dialog() && Dialog()->IsOpen() && !TapBlocker::IsBlock(); }, 600);
    }
    // The path is relative to the dialog's node, and that node is not checked for null: call this
    // only after WaitForQuestion has succeeded.
    void TapInDialog(const char* button) {
        Platform::UITestInput::Tap(DialogNode()->Find(button));
        player.Step();
    }

    // Built before SetUp and destroyed after TearDown, fresh for each test, so counters such as
    // BackCallbacks start anew.
    WorkPlayer player{TestWork::AllContents()};
};

using Hosts = ::testing::Types<WorkMixScene, WorkCanvasScene>;
// The fixture is a dependent base in the typed tests, hence the this-> before its members and the
// "template" keyword before member templates called on their results.
TYPED_TEST_SUITE(WorkHostShellTest, Hosts);

// The back counter carries the proof: 1 after leaving in task 1, still 1 while the question is up
// and after staying, 2 once the leave button is tapped.
TYPED_TEST(WorkHostShellTest, BackLeavesAtOnceInTaskOneAndAsksFromTaskTwoUntilTheChildLeaves) {
    PlayOptions options;
    options.isEnableBackCheckDialog = true;
    options.withBackCallback = true;
    ASSERT_TRUE(this->Open(options)) << this->player.Failure();
    ASSERT_NE(this->Dialog(), nullptr) << "the header's dialog is the host's own";
    this->TapBack();
    // Extra steps give a question that should not come the time to show itself before the checks.
    this->player.Step(2);
    EXPECT_EQ(this->player.BackCallbacks(), 1) << "task 1 leaves without a question";
    EXPECT_FALSE(this->Dialog()->IsOpen());

    // With task 1 played the work stands in task 2, where the same tap has to ask first.
    ASSERT_TRUE(this->player.PlayTask(TestWork::Finder(), 0)) << this->player.Failure();
    this->TapBack();
    ASSERT_TRUE(this->WaitForQuestion());
    EXPECT_EQ(this->player.BackCallbacks(), 1);

    this->TapInDialog("Window/StayButton");
    // The dialog must be closed and the tap block gone before the next press, or the second
    // question would be tested against the remains of the first.
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return !this->Dialog()->IsOpen() && !TapBlocker::IsBlock(); }, 600));
    EXPECT_FALSE(this->DialogNode()->ActiveSelf()) << "staying closes the question";
    EXPECT_EQ(this->player.BackCallbacks(), 1);
    EXPECT_TRUE(this->player.IsTaskReady(2)) << "the work goes on";

    // The Back key is the back button's again.
    this->PressBackKey();
    ASSERT_TRUE(this->WaitForQuestion());
    this->TapInDialog("Window/LeaveButton");
    // The target is 2 because the leave in task 1 has already been counted.
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return this->player.BackCallbacks() == 2; }, 60));
    EXPECT_TRUE(this->DialogNode()->ActiveSelf()) << "the question stays up while the work is left";
    EXPECT_EQ(this->player.MissionSelectLoads(), 0) << "the opener's back action instead";
}

// The mission is stored from the last answer on: Back asks nothing and leaves nothing then, and the Back
// key belongs to the clear effect's button, which leads on to the seal choice.
TYPED_TEST(WorkHostShellTest, AfterTheLastAnswerBackNeitherAsksNorLeavesAndTheBackKeyGoesOn) {
    PlayOptions options;
    options.isEnableBackCheckDialog = true;
    options.withBackCallback = true;
    ASSERT_TRUE(this->Open(options)) << this->player.Failure();
    // The test work has five tasks, so this ends on the last answer. An ASSERT in the loop leaves
    // the whole test at the first task that fails.
    for (int task = 1; task <= 5; ++task) ASSERT_TRUE(this->player.PlayTask(TestWork::Finder(), 0)) << this->player.Failure();
    auto* effect = this->HostNode()->template GetComponentInChildren<WorkCommon::TweenClearEffect>(true);
    ASSERT_NE(effect, nullptr);
    // Catches the stretch in which the effect is showing and taps are free, but its button is not
    // yet waited for. The first key press below falls into it.
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return effect->GetNode()->ActiveSelf() && !TapBlocker::IsBlock(); }, 600));
    this->PressBackKey();
    this->player.Step(30);
    EXPECT_FALSE(this->Dialog()->IsOpen()) << "the Back key asks nothing while the clear effect rises";

    // The button is asked for in each round, since it may be null or hidden early in the effect.
    // It counts as live only when it is visible, enabled and not under the tap block.
    auto clearButtonLive = [&] {
        ButtonEvent* button = effect->ClearButton();
        return button && button->GetNode()->ActiveInHierarchy() && button->Enabled() && !TapBlocker::IsBlock();
    };
    ASSERT_TRUE(this->player.Engine().RunUntil(clearButtonLive, 6000));
    this->TapBack();
    // A check that nothing happens is worth something only after time has passed, so these steps
    // come before it.
    this->player.Step(30);
    EXPECT_FALSE(this->Dialog()->IsOpen()) << "the header's back button asks nothing on the clear screen";
    EXPECT_EQ(this->player.BackCallbacks(), 0) << "and does not leave";

    this->PressBackKey();
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return this->player.MissionSelectLoads() == 1; }, 600)) << "the Back key takes the clear button";
    // The opener's back action is installed in this test, yet the clear button must not use it:
    // finishing a work and leaving it are separate ways out.
    EXPECT_EQ(this->player.BackCallbacks(), 0);
}

// The counterpart of the first test: no back callback is asked for in the options, so the same
// leave button has to load mission select itself.
TYPED_TEST(WorkHostShellTest, LeavingWithoutABackActionOpensMissionSelectOnTheSameWorkAndMission) {
    PlayOptions options;
    options.isEnableBackCheckDialog = true;
    ASSERT_TRUE(this->Open(options)) << this->player.Failure();
    ASSERT_TRUE(this->player.PlayTask(TestWork::Finder(), 0)) << this->player.Failure();
    this->TapBack();
    ASSERT_TRUE(this->WaitForQuestion());
    this->TapInDialog("Window/LeaveButton");
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return this->player.MissionSelectLoads() == 1; }, 600));
    const auto record = this->player.MissionSelectRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->WorkId().Value(), TestWork::TEST_WORK_ID);
    // Asserted, not expected, because the next line dereferences the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(record->BackMissionNumber().has_value());
    EXPECT_EQ(*record->BackMissionNumber(), MissionNumber(2));
}

TYPED_TEST(WorkHostShellTest, TheClearEffectIsDrawnOnlyByItsOwnCameraAndOnlyFromTheClearOn) {
    ASSERT_TRUE(this->Open()) << this->player.Failure();
    const int clearLayer = Layers::ClearEffect().Index();
    Platform::Node* clearCameraNode = this->HostNode()->Find("ClearEffectCamera");
    ASSERT_NE(clearCameraNode, nullptr);
    EXPECT_FALSE(clearCameraNode->ActiveSelf()) << "off until the clear";
    EXPECT_TRUE(clearCameraNode->GetComponent<Platform::Camera>()->SeesLayer(clearLayer));
    // If the work camera saw this layer too, the effect would be drawn by both cameras.
    EXPECT_FALSE(Platform::Camera::main()->SeesLayer(clearLayer)) << "the work camera leaves the effect to its own";
    auto* effect = this->HostNode()->template GetComponentInChildren<WorkCommon::TweenClearEffect>(true);
    ASSERT_NE(effect, nullptr);
    std::vector<Platform::Node*> pieces{effect->GetNode()};
    // Walks the effect's whole subtree, parents before children. The vector grows while it is
    // read, so the loop goes by index: push_back may reallocate and would invalidate iterators.
    for (size_t k = 0; k < pieces.size(); ++k)
        for (int c = 0; c < pieces[k]->ChildCount(); ++c) pieces.push_back(pieces[k]->GetChild(c));
    // Each node has a layer of its own, so one child left on another layer would be missed if only
    // the root were checked.
    for (Platform::Node* piece : pieces) EXPECT_EQ(piece->Layer(), clearLayer) << piece->Name();

    for (int task = 1; task <= 5; ++task) ASSERT_TRUE(this->player.PlayTask(TestWork::Finder(), 0)) << this->player.Failure();
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return effect->GetNode()->ActiveSelf(); }, 600));
    EXPECT_TRUE(clearCameraNode->ActiveSelf()) << "on with the clear effect";
    // The clear button answers only through the clear-effect camera.
    const auto result = this->player.Finish();
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.missionSelectLoads, 1);
}

TYPED_TEST(WorkHostShellTest, TheLightBulbShowsWithTapsBlockedAndHidesAgain) {
    ASSERT_TRUE(this->Open()) << this->player.Failure();
    Platform::Node* bulb = this->HostNode()->Find("LightBulb");
    ASSERT_NE(bulb, nullptr);
    EXPECT_FALSE(bulb->ActiveSelf());
    // The task is held and polled instead of awaited, because the test itself has to step the
    // engine for the tween to advance.
    Platform::Task<> hint = this->Host()->PlayTweenLightBulbAsync();
    this->player.Step(6);
    EXPECT_TRUE(bulb->ActiveSelf());
    EXPECT_TRUE(TapBlocker::IsBlock());
    ASSERT_TRUE(this->player.Engine().RunUntil([&] { return hint.IsCompleted(); }, 120));
    // Completion alone does not prove success, since a cancelled task is completed as well; the
    // status tells them apart.
    EXPECT_EQ(hint.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_FALSE(bulb->ActiveSelf());
    EXPECT_FALSE(TapBlocker::IsBlock());
}

// The work camera shows the whole 16:9 work area: a wider screen shows more at the sides at the same
// size, a taller one more above and below at a larger size; a resize in the middle of the work fits again.
TYPED_TEST(WorkHostShellTest, TheCameraRuleFitsTheWorkCameraToTheScreenShape) {
    // The sizes are half heights. The area is 19.2 by 10.8 units, so 5.4 fits its height and 9.6
    // divided by the aspect ratio fits its width; the larger one is expected. 1440x1080 has the
    // ratio 4:3, and 9.6 / (4/3) = 7.2. For 2400x1080 the width needs only 4.32, so 5.4 stays.
    struct Case { int width, height; float size; int resizedWidth, resizedHeight; float resizedSize; };
    for (const Case& c : {Case{1920, 1080, 5.4f, 1440, 1080, 7.2f}, Case{2400, 1080, 5.4f, 1920, 1080, 5.4f},
                          Case{1440, 1080, 7.2f, 2560, 1080, 5.4f}}) {
        // Each case opens a player of its own and leaves the fixture's unopened. The screen is
        // sized before Open, so the first check covers the fit at the start and the later one the
        // fit after a resize.
        WorkPlayer one(TestWork::AllContents());
        Platform::Screen::SetSize(c.width, c.height);
        PlayOptions options;
        options.sceneName = this->SceneName();
        ASSERT_TRUE(one.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), options)) << one.Failure();
        EXPECT_NEAR(Platform::Camera::main()->orthographicSize(), c.size, 1e-2f) << c.width << "x" << c.height;
        Platform::Node* clearCamera = this->HostNode()->Find("ClearEffectCamera");
        ASSERT_NE(clearCamera, nullptr);
        EXPECT_NEAR(clearCamera->GetComponent<Platform::Camera>()->orthographicSize(), c.size, 1e-2f) << "the clear effect sees what the work camera sees";
        Platform::Screen::SetSize(c.resizedWidth, c.resizedHeight);
        one.Step(4);
        EXPECT_NEAR(Platform::Camera::main()->orthographicSize(), c.resizedSize, 1e-2f)
            << c.width << "x" << c.height << " resized to " << c.resizedWidth << "x" << c.resizedHeight;
    }
}

using WorkMixSceneShellTest = WorkHostShellTest<WorkMixScene>;

// Written for the mix scene alone, as the canvas scene has no work area to move. The fixture type
// is concrete here, so its members need no this->.
TEST_F(WorkMixSceneShellTest, TheWorkAreaRisesInAndSinksAwayWithItsTask) {
    ASSERT_TRUE(Open()) << player.Failure();
    Platform::Node* area = HostNode()->Find("WorkArea");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->GetComponent<WorkAreaComponent>(), nullptr);
    EXPECT_NEAR(area->Position().y, 0.0f, 1e-4f);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsChildOf(area)) << "the task moves with its area";
    // The entrance was handed this node.
    auto* entrance = area->GetComponent<TweenWorkAreaIn>();
    ASSERT_NE(entrance, nullptr);
    // Ready and Complete jump to the two ends of the entrance without playing it. The area
    // following both shows that the tween moves this node and no other.
    entrance->Ready();
    EXPECT_NEAR(area->Position().y, TweenWorkAreaIn::FROM, 1e-4f);
    entrance->Complete();
    EXPECT_NEAR(area->Position().y, 0.0f, 1e-4f);

    Platform::UITestInput::Tap(TestWork::Finder().right(task));
    // Starts at the resting height, so an area that never moves leaves 0 here and fails the check
    // against -10.
    float lowest = 0;
    ASSERT_TRUE(player.Engine().RunUntil(
        [&] {
            // The condition also samples the height each time it is evaluated. The area rests at 0
            // both before and after the change of task, so only the lowest point on the way can
            // show that it sank.
            lowest = std::min(lowest, area->Position().y);
            return player.IsTaskReady(2);
        },
        200000));
    EXPECT_LT(lowest, -10.0f) << "the area sank away after the star";
    EXPECT_NEAR(area->Position().y, 0.0f, 1e-4f) << "and was back for the next task";
}

// Keeps the two hosts apart: a work area or one of its tweens added to the canvas scene, even on a
// hidden node, fails here.
TEST(WorkCanvasSceneShell, HasNoWorkAreaOfItsOwnToMove) {
    Platform::Log::SetEcho(false);
    WorkPlayer player(TestWork::AllContents());
    PlayOptions options;
    options.sceneName = "WorkCanvasScene";
    ASSERT_TRUE(player.Open(WorkId(TestWork::TEST_WORK_ID), MissionNumber(1), options)) << player.Failure();
    Platform::Node* host = Platform::UITestInput::Find("WorkCanvasScene");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponentInChildren<WorkAreaComponent>(true), nullptr);
    EXPECT_EQ(host->GetComponentInChildren<TweenWorkAreaIn>(true), nullptr);
    EXPECT_EQ(host->GetComponentInChildren<TweenWorkAreaOut>(true), nullptr);
    Platform::Log::SetEcho(true);
}

// A writing task's reminder asked for while the host leaves (the back button, then the answer button
// during the fade): the dialogs' parent has gone first, and the reminder is dropped as a cancellation,
// which opens no error dialog, instead of failing on the missing parent.
TEST(WorkHostShell, AReminderAskedForOnTheWayOutIsCancelled) {
    // Only an engine is running and no scene is opened, which gives the state in which the
    // dialogs' parent is missing.
    Platform::Engine engine;
    auto dialog = WorkSceneHost::OpenChildCloseDialog("がんばって  すうじを\nかいてみよう！ ", nullptr);
    engine.Step();
    ASSERT_TRUE(dialog.IsCompleted());
    // The cancellation is stored in the completed task and surfaces only when the result is taken.
    EXPECT_THROW(dialog.GetResult(), Platform::OperationCanceledException);
}

}  // namespace
}  // namespace MyProject
