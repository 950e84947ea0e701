// The stage button's small tweens on the fixed frame clock, built from a scene file as the map builds them.
#include <gtest/gtest.h>

#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"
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
constexpr double kLoopStep = 0.5;     // one way of a bobbing balloon

constexpr const char* kScene = R"({"roots": [{"name": "Button", "components": [
    {"type": "ThemeWorkStageSelectTweenClearEffectSetting", "m_numberScaleDuration": 0.1, "m_stageButtonBackFromWorkSceneDelay": 0.5,
     "m_stageButtonBackFromWorkSceneDuration": 0.2},
    {"type": "TweenStageButtonBackFromWorkScene", "m_setting": {"node": "Button", "component": "ThemeWorkStageSelectTweenClearEffectSetting"}}],
  "children": [
    {"name": "Number", "components": [{"type": "ThemeWorkStageSelectTweenNumberScale",
                                        "m_setting": {"node": "Button", "component": "ThemeWorkStageSelectTweenClearEffectSetting"}}]},
    {"name": "Float", "components": [{"type": "ThemeWorkStageSelectTweenBalloonMoveLoop", "m_endValue": 16, "m_duration": 0.5}]}]}]})";

class StageMapTweens : public TweenTest::FrameClockTest {
protected:
    StageMapTweens() {
        engine.Scenes().Register("Tweens", Platform::SceneFileBuilder(TemplateTest::MemoryLibrary({{"Tweens.scene.json", kScene}}), "Tweens"));
        engine.Scenes().LoadScene("Tweens");
        button = Platform::UITestInput::Find("Button");
        number = button->Find("Number")->GetComponent<TweenNumberScale>();
        balloon = button->Find("Float")->GetComponent<TweenBalloonMoveLoop>();
    }
    ~StageMapTweens() override { Platform::Time::SetTimeScale(1.0f); }
    float BalloonY() const { return balloon->GetNode()->LocalPosition().y; }

    Node* button = nullptr;
    TweenNumberScale* number = nullptr;
    TweenBalloonMoveLoop* balloon = nullptr;
};

TEST_F(StageMapTweens, ALoopThatNeverRanStopsAsNothingAndStartsLater) {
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
    StepSeconds(kLoopStep * 0.5);
    const float halfway = BalloonY();
    ASSERT_GT(halfway, 1.0f);
    balloon->Stop();
    StepSeconds(kLoopStep * 0.25);
    EXPECT_TRUE(balloon->IsPlaying()) << "the step in progress runs on";
    EXPECT_GT(BalloonY(), halfway);
    StepSeconds(kLoopStep * 0.5);
    EXPECT_FALSE(balloon->IsPlaying());
    EXPECT_FLOAT_EQ(BalloonY(), 0.0f) << "snapped to rest at the turn";

    balloon->Setup(true);
    StepSeconds(kLoopStep * 0.5);
    ASSERT_GT(BalloonY(), 1.0f);
    balloon->Setup(false);
    EXPECT_FALSE(balloon->IsPlaying());
    EXPECT_FLOAT_EQ(BalloonY(), 0.0f) << "at rest at once";
}

TEST_F(StageMapTweens, APulsePlayedAgainMidwayStillEndsAtScaleOne) {
    number->PlayAsync().Forget();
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
    StepSeconds(kNumberPulse * 1.5);
    EXPECT_FALSE(pulse.IsCompleted()) << "at half speed the pulse takes twice as long";
    StepSeconds(kLoopStep - kNumberPulse * 1.5);
    EXPECT_NEAR(BalloonY(), 16.0f, 0.5f) << "the loop runs on unscaled time";
    EXPECT_TRUE(pulse.IsCompleted());
}

TEST_F(StageMapTweens, TheStageJustPlayedWaitsAtNothingThenPopsIn) {
    button->GetComponent<TweenStageButtonBackFromWorkScene>()->Play();
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.0f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.0f) << "not at full size during the delay";
    StepSeconds(0.4);
    EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-3);
}

}  // namespace
}  // namespace MyProject::ThemeWorkStageSelect
