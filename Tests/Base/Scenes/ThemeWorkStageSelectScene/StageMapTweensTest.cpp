// The stage button's small tweens on the fixed frame clock, built from a scene file as the map builds them.
#include <gtest/gtest.h>

#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransitionButton.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Tests/Platform/Core/TemplateTestSupport.h"

namespace MyProject::ThemeWorkStageSelect {
namespace {

using Platform::Node;

// Durations of the settings below.
constexpr double kNumberPulse = 0.2;  // up, then down again
// Matches "m_duration" of the Float and arrow nodes and "m_scaleDuration" of the Stamp in kScene.
// A full swing out and back takes two steps, 1.0 s.
constexpr double kLoopStep = 0.5;     // one way of a bobbing balloon

// The constants above and the numbers in the tests are tied to these values, so change them
// together. For example, "m_numberScaleDuration" of 0.1 is one way of the number's pulse and gives
// the 0.2 s of kNumberPulse. The settings component sits on the root, and the tweens refer to it
// by the node name "Button".
constexpr const char* kScene = R"({"roots": [{"name": "Button", "components": [
    {"type": "ThemeWorkStageSelectTweenClearEffectSetting", "m_numberScaleDuration": 0.1, "m_stageButtonBackFromWorkSceneDelay": 0.5,
     "m_stageButtonBackFromWorkSceneDuration": 0.2},
    {"type": "TweenStageButtonBackFromWorkScene", "m_setting": {"node": "Button", "component": "ThemeWorkStageSelectTweenClearEffectSetting"}}],
  "children": [
    {"name": "Number", "components": [{"type": "ThemeWorkStageSelectTweenNumberScale",
                                        "m_setting": {"node": "Button", "component": "ThemeWorkStageSelectTweenClearEffectSetting"}}]},
    {"name": "Float", "components": [{"type": "ThemeWorkStageSelectTweenBalloonMoveLoop", "m_endValue": 16, "m_duration": 0.5}]},
    {"name": "Drop", "components": [{"type": "ThemeWorkStageSelectTweenWorkTransitionBalloon", "m_duration": 0.5}]},
    {"name": "CurvedDrop", "components": [{"type": "ThemeWorkStageSelectTweenWorkTransitionBalloon", "m_duration": 0.5,
                                           "m_animationCurve": [[0, 0], [0.5, 1.8], [1, 1]]}]},
    {"name": "Press", "components": [{"type": "ThemeWorkStageSelectTweenWorkTransitionButton", "m_offset": [0, -10], "m_smoothTime": 0.05}]},
    {"name": "LeftArrow", "components": [{"type": "ThemeWorkStageSelectTweenArrowMoveLoop", "m_endValue": 16, "m_duration": 0.5}]},
    {"name": "RightArrow", "components": [{"type": "ThemeWorkStageSelectTweenArrowMoveLoop", "m_endValue": 16, "m_duration": 0.5,
                                           "m_isRight": true}]},
    {"name": "Stamp", "components": [{"type": "ThemeWorkStageSelectTweenThemeWorkStageStampLoop", "m_scaleEndValue": 1.2,
                                      "m_scaleDuration": 0.5}]}]}]})";

// googletest builds a new fixture for each test, so every test loads its own scene and starts with
// tweens that have not been played.
class StageMapTweens : public TweenTest::FrameClockTest {
protected:
    StageMapTweens() {
        // The scene is served from memory under the key "Tweens.scene.json". It has to be
        // registered before LoadScene can find it by name, and the lookups below need it loaded.
        engine.Scenes().Register("Tweens", Platform::SceneFileBuilder(TemplateTest::MemoryLibrary({{"Tweens.scene.json", kScene}}), "Tweens"));
        engine.Scenes().LoadScene("Tweens");
        button = Platform::UITestInput::Find("Button");
        // The results of Find and GetComponent are used unchecked here, so node names and
        // component types must agree with kScene.
        number = button->Find("Number")->GetComponent<TweenNumberScale>();
        balloon = button->Find("Float")->GetComponent<TweenBalloonMoveLoop>();
    }
    // The time scale is global and outlives the fixture. Resetting it here also covers a test that
    // leaves early through a failed ASSERT, so a slowed clock does not leak into the next test.
    ~StageMapTweens() override { Platform::Time::SetTimeScale(1.0f); }
    float BalloonY() const { return balloon->GetNode()->LocalPosition().y; }
    glm::vec3 At(const char* name) const { return button->Find(name)->LocalPosition(); }

    // These point into the loaded scene; the fixture does not delete them.
    Node* button = nullptr;
    TweenNumberScale* number = nullptr;
    TweenBalloonMoveLoop* balloon = nullptr;
};

TEST_F(StageMapTweens, ALoopThatNeverRanStopsAsNothingAndStartsLater) {
    // Stopping before any Setup must not leave a request behind that would end the loop started
    // further down.
    balloon->Stop();
    StepSeconds(0.1);
    EXPECT_FALSE(balloon->IsPlaying());
    EXPECT_FLOAT_EQ(BalloonY(), 0.0f);
    balloon->Setup(true);
    StepSeconds(kLoopStep);
    EXPECT_TRUE(balloon->IsPlaying());
    EXPECT_NEAR(BalloonY(), 16.0f, 0.5f) << "at the top after one step";
}

TEST_F(StageMapTweens, StopEndsAtTheNextTurnAndSetupFalseRestsAtOnce) {
    balloon->Setup(true);
    // A quarter of a second, the middle of the upward step.
    StepSeconds(kLoopStep * 0.5);
    const float halfway = BalloonY();
    ASSERT_GT(halfway, 1.0f);
    balloon->Stop();
    // Now at 0.375 s of the 0.5 s step, so the balloon is still rising although Stop was called.
    StepSeconds(kLoopStep * 0.25);
    EXPECT_TRUE(balloon->IsPlaying()) << "the step in progress runs on";
    EXPECT_GT(BalloonY(), halfway);
    // This reaches 0.625 s, past the turn at 0.5 s. A loop still running would be on its way down
    // here, not exactly at 0.
    StepSeconds(kLoopStep * 0.5);
    EXPECT_FALSE(balloon->IsPlaying());
    EXPECT_FLOAT_EQ(BalloonY(), 0.0f) << "snapped to rest at the turn";

    // Starting again also shows that the earlier Stop does not carry over into a new run.
    balloon->Setup(true);
    StepSeconds(kLoopStep * 0.5);
    ASSERT_GT(BalloonY(), 1.0f);
    // No frame is stepped between this call and the checks, so the reset has to happen inside
    // Setup itself.
    balloon->Setup(false);
    EXPECT_FALSE(balloon->IsPlaying());
    EXPECT_FLOAT_EQ(BalloonY(), 0.0f) << "at rest at once";
}

TEST_F(StageMapTweens, APulsePlayedAgainMidwayStillEndsAtScaleOne) {
    number->PlayAsync().Forget();
    // 0.05 s is the middle of the upward half, so the second play begins while the scale is above
    // 1. If it took that scale as its resting size, it would end too large.
    StepSeconds(kNumberPulse * 0.25);
    ASSERT_GT(number->GetNode()->LocalScale().x, 1.01f);
    auto second = number->PlayAsync();
    StepSeconds(kNumberPulse + 0.1);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_NEAR(number->GetNode()->LocalScale().x, 1.0f, 1e-4);
}

TEST_F(StageMapTweens, LoopsKeepTheirPaceWhenTheAppSlowsButOneShotsFollow) {
    Platform::Time::SetTimeScale(0.5f);
    balloon->Setup(true);
    auto pulse = number->PlayAsync();
    // StepSeconds counts unscaled time: 0.3 s here is only 0.15 s of the pulse's 0.2 s.
    StepSeconds(kNumberPulse * 1.5);
    EXPECT_FALSE(pulse.IsCompleted()) << "at half speed the pulse takes twice as long";
    // Brings the total to 0.5 s: one full step for the unscaled loop, and 0.25 s of scaled time,
    // enough to finish the pulse.
    StepSeconds(kLoopStep - kNumberPulse * 1.5);
    EXPECT_NEAR(BalloonY(), 16.0f, 0.5f) << "the loop runs on unscaled time";
    EXPECT_TRUE(pulse.IsCompleted());
}

TEST_F(StageMapTweens, TheStageJustPlayedWaitsAtNothingThenPopsIn) {
    button->GetComponent<TweenStageButtonBackFromWorkScene>()->Play();
    // Checked before any frame runs, so Play must set the scale to zero itself; otherwise the
    // button would show at full size until the delay ends.
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.0f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.0f) << "not at full size during the delay";
    // 0.8 s in total, past the 0.5 s delay plus the 0.2 s growth.
    StepSeconds(0.4);
    EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-3);
}

// The swell follows the balloon's curve: halfway through, the scale is the curve's value there.
TEST_F(StageMapTweens, TheDroppedBalloonSwellsAlongItsCurve) {
    auto* drop = button->Find("CurvedDrop")->GetComponent<TweenWorkTransitionBalloon>();
    auto play = drop->PlayAsync();
    // Half of the 0.5 s duration, which is the curve's key at 0.5 with the value 1.8.
    StepSeconds(0.25);
    EXPECT_NEAR(drop->GetNode()->LocalScale().x, 1.8f, 0.1f) << "the curve's peak, past the end scale";
    StepSeconds(0.3);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_NEAR(drop->GetNode()->LocalScale().x, 1.0f, 1e-3);
}

TEST_F(StageMapTweens, TheDroppedBalloonSwellsFromNothingAndFallsBehindTheButton) {
    auto* drop = button->Find("Drop")->GetComponent<TweenWorkTransitionBalloon>();
    auto play = drop->PlayAsync();
    EXPECT_FLOAT_EQ(drop->GetNode()->LocalScale().x, 0.0f);
    StepSeconds(0.25);
    EXPECT_FALSE(play.IsCompleted());
    StepSeconds(0.3);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_NEAR(drop->GetNode()->LocalScale().x, 1.0f, 1e-3);
    // kScene gives this node only a duration, so the distance of the fall comes from the
    // component.
    EXPECT_NEAR(At("Drop").y, -96.0f, 1e-2);
}

// Held, the stage glides to its offset; let go or slid off, it glides back. A press while taps are
// blocked does nothing.
TEST_F(StageMapTweens, APressedStageGlidesToItsOffsetAndBackWhenLeft) {
    auto* press = button->Find("Press")->GetComponent<TweenWorkTransitionButton>();
    Platform::PointerEventData data;
    {
        // Taps stay blocked while this object lives; the inner braces end it before the next
        // press.
        auto block = TapBlocker::Block("test");
        press->OnPointerDown(data);
        StepSeconds(0.3);
        EXPECT_FALSE(press->IsDown());
        EXPECT_FLOAT_EQ(At("Press").y, 0.0f);
    }
    press->OnPointerDown(data);
    // Two frames only, to catch the stage between rest and its offset. The later waits of 0.3 s
    // are six times "m_smoothTime", long enough to settle within the tolerance.
    engine.Step(2);
    const float early = At("Press").y;
    EXPECT_LT(early, 0.0f);
    EXPECT_GT(early, -10.0f) << "it glides, not jumps";
    StepSeconds(0.3);
    EXPECT_NEAR(At("Press").y, -10.0f, 0.05f);
    press->OnPointerExit(data);
    StepSeconds(0.3);
    EXPECT_NEAR(At("Press").y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(At("Press").z, 0.0f);
    // A second press, this time ended by OnPointerUp, since leaving and letting go are separate
    // handlers that must both bring the stage back.
    press->OnPointerDown(data);
    StepSeconds(0.3);
    press->OnPointerUp(data);
    StepSeconds(0.3);
    EXPECT_NEAR(At("Press").y, 0.0f, 0.05f);
}

// The arrows bob towards the way they turn; playing again restarts rather than stacks a second loop.
TEST_F(StageMapTweens, ArrowsBobTheirOwnWayAndTheStampBreathes) {
    auto* left = button->Find("LeftArrow")->GetComponent<TweenArrowMoveLoop>();
    auto* right = button->Find("RightArrow")->GetComponent<TweenArrowMoveLoop>();
    auto* stamp = button->Find("Stamp")->GetComponent<TweenThemeWorkStageStampLoop>();
    // The two arrows differ only in "m_isRight", which turns the same end value of 16 into +16 or
    // -16.
    for (auto* arrow : {left, right}) arrow->Play();
    stamp->Play();
    StepSeconds(kLoopStep);
    EXPECT_NEAR(At("LeftArrow").x, -16.0f, 0.5f);
    EXPECT_NEAR(At("RightArrow").x, 16.0f, 0.5f);
    EXPECT_NEAR(button->Find("Stamp")->LocalScale().x, 1.2f, 0.01f);
    StepSeconds(kLoopStep);
    EXPECT_NEAR(At("RightArrow").x, 0.0f, 0.5f) << "and back";
    EXPECT_NEAR(button->Find("Stamp")->LocalScale().x, 1.0f, 0.01f);
    // Leaves the right arrow midway on its second swing, so that the restart has something to
    // reset.
    StepSeconds(kLoopStep * 0.5);
    right->Play();
    EXPECT_FLOAT_EQ(At("RightArrow").x, 0.0f) << "a new Play starts from rest";
    // One step after the restart the arrow is at its far end again. Had the old loop kept running,
    // it would be half a step ahead and pull the arrow elsewhere.
    StepSeconds(kLoopStep);
    EXPECT_TRUE(right->IsPlaying());
    EXPECT_NEAR(At("RightArrow").x, 16.0f, 0.5f);
}

}  // namespace
}  // namespace MyProject::ThemeWorkStageSelect
