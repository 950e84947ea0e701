/*
 * Checks the speaker icon that swaps between an off and an on picture and swells while a voice of
 * a given length plays. The fixture wires the component's fields by hand, and Run steps the engine
 * until the animation ends, counting pulses and frames. Expected times assume 60 frames a second
 * and intervals of 0.22 s, with the on picture in every second interval.
 */
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {
namespace {

using Platform::Node;

class TweenSpeakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        icon->AddComponent<Platform::RectTransform>();
        // A resting scale of 2 instead of 1 shows whether the animation works relative to it. It
        // is set before DefaultTransform is added, and the icon has to come back to it.
        icon->SetLocalScale({2, 2, 1});
        speaker = icon->AddComponent<TweenSpeaker>();
        speaker->m_image = icon->AddComponent<Platform::UI::Image>();
        speaker->m_defaultTransform = icon->AddComponent<Sorvel::DefaultTransform>();
        speaker->m_spriteOn.Set("on", on);
        speaker->m_spriteOff.Set("off", off);
        speaker->m_image->SetSprite(off);
    }
    // The scale is static, so it is reset here even when a test stops early.
    void TearDown() override { Platform::Time::SetTimeScale(1.0f); }

    // How many times the on picture appears while the animation runs, and for how many frames it runs.
    std::pair<int, int> Run() {
        int ons = 0, frames = 0;
        bool wasOn = false;
        // The limit keeps an animation that never ends from hanging the test.
        while (speaker->IsPlaying() && frames < 1000) {
            engine.Step();
            ++frames;
            bool isOn = speaker->m_image->sprite() == on;
            // Counts changes from off to on, so a picture that stays on for many frames is one
            // pulse.
            if (isOn && !wasOn) ++ons;
            wasOn = isOn;
        }
        return {ons, frames};
    }

    // Declared before the icon, so the engine exists when the node is created.
    Platform::Engine engine;
    Node* icon = Node::Create("Speaker");
    TweenSpeaker* speaker = nullptr;
    std::shared_ptr<Platform::Sprite> on = Platform::Sprite::Create(Platform::Texture2D::Create(2, 2));
    std::shared_ptr<Platform::Sprite> off = Platform::Sprite::Create(Platform::Texture2D::Create(2, 2));
};

// The counts fit length / 0.44 rounded half to even: 0.22 gives 0.5 and so 0, 1.1 gives 2.5 and so
// 2, 3.3 gives 7.5 and so 8. With 2 pulses the run lasts 5 intervals, or 1.1 s.
TEST_F(TweenSpeakerTest, PulsesRoundedHalfToEvenAndLastsTwoNPlusOneIntervals) {
    struct Case { float length; int pulses; };
    for (const Case& c : {Case{0.1f, 0}, Case{0.22f, 0}, Case{1.1f, 2}, Case{2.0f, 5}, Case{3.3f, 8}}) {
        speaker->Play(c.length);
        ASSERT_TRUE(speaker->IsPlaying());
        engine.Step();
        // One frame in, the icon is already at 1.2 times its resting scale: 2 x 1.2 = 2.4.
        EXPECT_NEAR(icon->LocalScale().x, 2.4f, 1e-5) << c.length;
        auto [ons, frames] = Run();
        EXPECT_EQ(ons, c.pulses) << c.length;
        EXPECT_NEAR(frames / 60.0, 0.22 * (2 * c.pulses + 1), 3.0 / 60) << c.length;
        EXPECT_EQ(icon->LocalScale(), glm::vec3(2, 2, 1));
        EXPECT_EQ(speaker->m_image->sprite(), off);
    }
}

TEST_F(TweenSpeakerTest, ZeroLengthDoesNothingAndStopRestoresAtOnce) {
    speaker->Play(0.0f);
    EXPECT_FALSE(speaker->IsPlaying());
    speaker->Play(2.0f);
    // 20 frames are 0.33 s, inside the second interval, which is the first with the on picture.
    engine.Step(20);
    ASSERT_EQ(speaker->m_image->sprite(), on);
    speaker->Stop();
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_EQ(speaker->m_image->sprite(), off);
    EXPECT_EQ(icon->LocalScale(), glm::vec3(2, 2, 1));
}

TEST_F(TweenSpeakerTest, ANewPlayReplacesTheRunningOneAndKeepsPlaying) {
    speaker->Play(2.0f);
    engine.Step(10);
    speaker->Play(1.0f);
    EXPECT_TRUE(speaker->IsPlaying());
    auto [ons, frames] = Run();
    // 1.0 / 0.44 is about 2.3, so 2 pulses. The first play was replaced after 0.17 s, before its
    // on picture appeared, and adds none.
    EXPECT_EQ(ons, 2);
    (void)frames;
}

TEST_F(TweenSpeakerTest, TheTimeScaleDoesNotSlowThePulse) {
    Platform::Time::SetTimeScale(0.5f);
    speaker->Play(2.0f);
    auto [ons, frames] = Run();
    EXPECT_EQ(ons, 5);
    // Five pulses take 11 x 0.22 = 2.42 s of real time; following the scale of 0.5 would double
    // that.
    EXPECT_NEAR(frames / 60.0, 2.42, 3.0 / 60);
}

}  // namespace
}  // namespace MyProject
