// The per-character hop and pop of work texts: world-unit heights, voice-timed spreading, the If
// forms, and the pop following the time scale.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Starts at once with a fixed length per file; counts what it was asked to play.
class FakeVoicePlayer final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { return Platform::Tasks::CompletedTask(); }
    void Stop() override {}
    float Length() const override { return m_length; }
    // A call replaces the length: at the default 2 s a file, a list of two gives 4 s. Nothing is
    // awaited, so the length is known as soon as the body has run.
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        ++plays;
        m_length = voiceLength * static_cast<float>(names.size());
        co_return m_length;
    }
    Platform::Task<float> PlayAsync(std::string, bool) override {
        ++plays;
        m_length = voiceLength;
        co_return m_length;
    }
    float voiceLength = 2.0f;
    int plays = 0;

private:
    float m_length = 0;
};

class Names final : public IHasVoiceFileNames {
public:
    const std::vector<std::string>& VoiceFileNames() const override { return m_names; }

private:
    std::vector<std::string> m_names{"a.ogg", "b.ogg"};
};

// An empty component that stands for the text's owner; the helpers are handed it and must find the
// tweeners from there, on a child node.
class Holder final : public Platform::Component {};

class CharTweenerTest : public TweenTest::FrameClockTest {
protected:
    // The time scale is global, so a test that fails while it is 0 must not leave the next one
    // paused.
    void TearDown() override { Platform::Time::SetTimeScale(1.0f); }

    struct Label {
        Holder* holder;
        Platform::Text* text;
    };
    // A holder with the text one node below it, as works place them.
    static Label Make(const char* value) {
        Node* root = Node::Create("Holder");
        Node* node = Node::Create("Text", root);
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({6, 1});
        auto* text = node->AddComponent<Platform::Text>();
        text->SetText(value);
        node->AddComponent<CharTweenerJump>();
        node->AddComponent<CharTweenerScale>();
        return {root->AddComponent<Holder>(), text};
    }
    static float Y(const Label& l, int i) { return l.text->GetCharacterTransform(i).offset.y; }
    static float Scale(const Label& l, int i) { return l.text->GetCharacterTransform(i).scale.x; }

    FakeVoicePlayer voice;
};

TEST_F(CharTweenerTest, FourCharactersOverTwoSecondsHopInTurnAQuarterUnitHigh) {
    Label l = Make("あいうえ");
    // Four characters over 2 s start 2 / 4 = 0.5 s apart, at 0, 0.5, 1 and 1.5 s. Character 1
    // therefore still rests at 0.45 s and peaks at 0.65 s, and character 2, started at 1 s, is
    // down again by 1.4 s.
    auto task = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(l.holder, 2.0f);
    // Each hop starts at duration / n * i and tops out 0.15 s later.
    struct Probe { double at; int index; float y; };
    double now = 0;
    for (const Probe& p : {Probe{0.15, 0, 0.25f}, Probe{0.3, 0, 0.0f}, Probe{0.45, 1, 0.0f}, Probe{0.65, 1, 0.25f},
                           Probe{1.15, 2, 0.25f}, Probe{1.4, 2, 0.0f}, Probe{1.65, 3, 0.25f}}) {
        // Probe times are absolute but the clock steps by differences, so the probes must stay in
        // rising order.
        StepSeconds(p.at - now);
        now = p.at;
        EXPECT_NEAR(Y(l, p.index), p.y, 0.01f) << "character " << p.index << " at " << p.at << " s";
    }
    EXPECT_FALSE(task.IsCompleted());
    // The last hop starts at 1.5 s and lasts 0.3 s, so the task is due at 1.8 s; the extra frame
    // leaves room for it to complete.
    StepSeconds(1.8 - now + 1.0 / 60.0);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << "ends 0.3 s after the last hop starts";
}

TEST_F(CharTweenerTest, TheRateScalesTheHeightOnly) {
    Label l = Make("あいうえ");
    struct Case { std::optional<float> rate; float height; };
    // No rate means a peak of 0.25, and a rate of 2 doubles it to 0.5. The stop at the end of the
    // pass lets the second case start from rest.
    for (const Case& c : {Case{std::nullopt, 0.25f}, Case{2.0f, 0.5f}}) {
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(l.holder, 2.0f, c.rate);
        StepSeconds(0.65);
        EXPECT_NEAR(Y(l, 1), c.height, 0.01f) << "the second tops out at 0.65 s whatever the rate";
        CharTweenerJumpExtensionMethods::StopCharTweenerJump(l.holder);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Y(l, i), 0) << "a stop rests every character";
    }
}

TEST_F(CharTweenerTest, AVoiceSpreadsTheHopsOverItsLengthAndAListOverTheirSum) {
    Label l = Make("あいうえ");
    struct Case { bool list; double secondStarts; };
    // A single file lasts 2 s, so the second of four characters starts at 2 / 4 = 0.5 s; the
    // two-file list lasts 4 s and moves that start to 1 s.
    for (const Case& c : {Case{false, 0.5}, Case{true, 1.0}}) {
        auto task = c.list ? CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(l.holder, &voice,
                                                                                      Names().VoiceFileNames())
                           : CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(l.holder, &voice, std::string("a.ogg"));
        // One frame short of the start, where the character must still rest. The next 0.15 s
        // therefore end a frame before the peak, which is why the bound is 0.2 and not 0.25.
        StepSeconds(c.secondStarts - 1.0 / 60.0);
        EXPECT_FLOAT_EQ(Y(l, 1), 0) << "list " << c.list << ": not yet";
        StepSeconds(0.15);
        EXPECT_GT(Y(l, 1), 0.2f) << "list " << c.list;
        CharTweenerJumpExtensionMethods::StopCharTweenerJump(l.holder);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << "a stop completes the jump, not cancels it";
    }
}

TEST_F(CharTweenerTest, TheGroupStopsBeforeTheVoiceAndAFalseConditionTouchesNothing) {
    Label first = Make("あい");
    Label second = Make("かき");
    Label third = Make("さし");
    CharTweenerJumpExtensionMethods::PlayCharTweenerJump(first.holder, 1.0f);
    CharTweenerJumpExtensionMethods::PlayCharTweenerJump(third.holder, 1.0f);
    StepSeconds(0.1);
    // The group holds the target as well as the others, so the call must quiet the others and
    // still leave the target hopping afterwards.
    std::vector<const Platform::Component*> group{first.holder, second.holder, third.holder};

    auto skipped = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(second.holder, false, &voice, "x.ogg",
                                                                               std::nullopt, false, group);
    // The skipped call returns an already finished task, so a caller may await it whatever the
    // condition.
    EXPECT_EQ(skipped.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(voice.plays, 0);
    EXPECT_GT(Y(first, 0), 0) << "a false condition stops no other text";
    auto skippedList = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(second.holder, false, &voice, Names());
    EXPECT_EQ(skippedList.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(voice.plays, 0);

    auto task = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(second.holder, true, &voice, "x.ogg", std::nullopt,
                                                                            false, group);
    // No step comes between the call and these checks: the voice is requested and the other two
    // texts are at rest by the time the call returns.
    EXPECT_EQ(voice.plays, 1);
    EXPECT_FLOAT_EQ(Y(first, 0), 0);
    EXPECT_FLOAT_EQ(Y(third, 0), 0);
    StepSeconds(0.1);
    EXPECT_GT(Y(second, 0), 0);
    (void)task;
}

TEST_F(CharTweenerTest, ATargetWithoutTheWidgetIsABrokenTemplate) {
    Holder* bare = Node::Create("Bare")->AddComponent<Holder>();
    EXPECT_THROW(CharTweenerJumpExtensionMethods::StopCharTweenerJump(bare), Platform::NullReferenceException);
    EXPECT_THROW(CharTweenerJumpExtensionMethods::PlayCharTweenerJump(bare, 1.0f), Platform::NullReferenceException);
    EXPECT_THROW(CharTweenerScaleExtensionMethods::PlayCharTweenerScale(bare, 0), Platform::NullReferenceException);
}

TEST_F(CharTweenerTest, APopShrinksItsCharactersAtOnceAndGrowsThemBackOnScaledTime) {
    Label l = Make("あいうえお");
    CharTweenerScaleExtensionMethods::PlayCharTweenerScale(l.holder, std::vector<int>{0, 3});
    // Read without a step: characters 0 and 3 drop to 0 inside the call and the others keep their
    // full size.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Scale(l, i), (i == 0 || i == 3) ? 0.0f : 1.0f) << i;
    Platform::Time::SetTimeScale(0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(l, 3), 0) << "a paused game holds the pop";
    Platform::Time::SetTimeScale(1.0f);
    StepSeconds(0.15);
    EXPECT_GT(Scale(l, 3), 0.9f);
    float peak = 0;
    // The peak is sampled frame by frame because the overshoot is gone by the end: 0.15 s plus
    // these nine frames make 0.3 s, when the scale is back at 1.
    for (int f = 0; f < 9; ++f) {
        engine.Step(1);
        peak = std::max(peak, Scale(l, 3));
    }
    EXPECT_GT(peak, 1.0f) << "it overshoots";
    EXPECT_FLOAT_EQ(Scale(l, 0), 1);
    EXPECT_FLOAT_EQ(Scale(l, 3), 1);
}

TEST_F(CharTweenerTest, DestroyingTheTextEndsTheWaitAsCancelled) {
    Label l = Make("あいうえ");
    auto task = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(l.holder, 2.0f);
    CharTweenerScaleExtensionMethods::PlayCharTweenerScale(l.holder, 1);
    StepSeconds(0.1);
    Platform::Destroy(l.holder->GetNode());
    engine.Step(2);
    // Destruction cancels the wait, while an explicit stop lets it succeed, so a caller can tell
    // the two apart by status.
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace MyProject
