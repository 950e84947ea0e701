/*
 * Drives per-character text animations on a stepped clock and checks where the characters stand at
 * chosen moments. The fixture hangs a five-character label with a CharTweenJump under the button
 * whose Holder is passed to the extension methods, so those calls have to find the animation in
 * the holder's child. A fake voice player supplies a length, which the jump divides by the number
 * of characters to space the hops. Times within a test add up from the start of the tween, so
 * changing one StepSeconds shifts the checks after it.
 */
#include "Base/Scripts/UI/CharTween/CharTweenJump.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Base/Scripts/UI/CharTween/CharTweenScale.h"
#include "Base/Scripts/UI/CharTween/CharTweenSpriteCorrect.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Starts at once; a list of only blank names plays nothing and leaves 0, as the real player does.
class FakeVoicePlayer final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { return Platform::Tasks::CompletedTask(); }
    void Stop() override {}
    float Length() const override { return m_length; }
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        if (fail) throw Platform::OperationCanceledException();
        // An empty list returns before m_length is touched, so Length() keeps the value of the
        // previous call, whereas a list of blank names overwrites it with 0.
        if (names.empty()) co_return 0.0f;
        float total = 0;
        for (auto& n : names) total += n.empty() ? 0.0f : voiceLength;
        m_length = total;
        co_return m_length;
    }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        // The co_return below makes this a coroutine, so the exception ends up in the returned
        // task instead of leaving the call; the failed-voice test reads it there as Canceled.
        if (fail) throw Platform::OperationCanceledException();
        if (name.empty()) co_return 0.0f;
        m_length = voiceLength;
        co_return m_length;
    }
    float voiceLength = 1.0f;
    bool fail = false;

private:
    float m_length = 0;
};

// Stands for the button or panel a caller holds.
class Holder final : public Platform::Component {};

class CharTweenTest : public TweenTest::FrameClockTest {
protected:
    // Members are initialised in this order and depend on it: the holder and the label need the
    // button, the text and the jump need the label.
    Node* button = Node::Create("Button");
    Holder* holder = button->AddComponent<Holder>();
    Node* label = Node::Create("Label", button);
    Platform::Text* text = MakeText(label, "あいうえお");
    CharTweenJump* jump = label->AddComponent<CharTweenJump>();
    FakeVoicePlayer voice;

    static Platform::Text* MakeText(Node* node, const char* value) {
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({600, 100});
        auto* t = node->AddComponent<Platform::Text>();
        t->SetText(value);
        return t;
    }
    float OffsetY(int i) { return text->GetCharacterTransform(i).offset.y; }
};

TEST_F(CharTweenTest, FiveCharactersHopInTurnOverTheVoiceAndTheAwaitEndsAfterTheLastLands) {
    // Five characters over a 1 s voice leave 1 / 5 = 0.2 s apart and a hop takes 0.3 s. The last
    // one leaves at 0.8 s and lands at 1.1 s, so the await is still open at 1.05 s and done at
    // 1.15 s.
    auto task = CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(holder, &voice, std::string("word.ogg"));
    StepSeconds(0.1);
    EXPECT_GT(OffsetY(0), 0);
    EXPECT_EQ(OffsetY(1), 0);
    StepSeconds(0.2);  // 0.3 s: the second is up, the third still waits
    EXPECT_GT(OffsetY(1), 0);
    EXPECT_EQ(OffsetY(2), 0);
    StepSeconds(0.75);  // 1.05 s
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_GT(OffsetY(4), 0);
    StepSeconds(0.1);  // 1.15 s
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(OffsetY(i), 0) << i;
}

TEST_F(CharTweenTest, HopHeightFollowsTheJumpRate) {
    struct Case { std::optional<float> rate; float height; };
    // Without a rate the hop is 25 high; a given rate of 2 makes it 0.5. The tolerance grows with
    // the height, 0.5 and 0.01 here, because a frame may not fall exactly on the top.
    for (const Case& c : {Case{std::nullopt, 25.0f}, Case{2.0f, 0.5f}}) {
        jump->PlayTween(0, c.rate);
        StepSeconds(0.15);  // the top of the first leg
        EXPECT_NEAR(OffsetY(0), c.height, c.height * 0.02f);
        EXPECT_NEAR(OffsetY(4), c.height, c.height * 0.02f) << "duration 0: all together";
        // Stop puts the characters back at rest at once, which also lets the second case start
        // from 0.
        jump->Stop();
        EXPECT_FLOAT_EQ(OffsetY(0), 0);
    }
}

TEST_F(CharTweenTest, ATapDuringAJumpRestartsFromRest) {
    jump->PlayTween(1.0f);
    StepSeconds(0.1);
    ASSERT_GT(OffsetY(0), 0);
    // No frame passes before the check, so the offset of 0 has to come from the call itself: it
    // undoes the running jump before starting the new one.
    Platform::Sequence second = jump->PlayTween(1.0f);
    EXPECT_FLOAT_EQ(OffsetY(0), 0);
    EXPECT_TRUE(second.IsActive());
}

TEST_F(CharTweenTest, EmptyTextsAndBlankVoicesEndAtOnceOverThePreviousLength) {
    text->SetText("");
    auto empty = jump->PlayAsync(2.0f);
    EXPECT_EQ(empty.Status(), TaskStatus::Succeeded);

    text->SetText("あいう");
    // Nothing played yet: length 0, all hop together.
    auto blank = CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(holder, &voice, std::string(""));
    StepSeconds(0.1);
    EXPECT_GT(OffsetY(2), 0);
    // 0.4 s in all is past the 0.3 s hop, and without gaps there is no later character to wait
    // for.
    StepSeconds(0.3);
    EXPECT_EQ(blank.Status(), TaskStatus::Succeeded);

    voice.voiceLength = 3.0f;
    auto list = CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(holder, &voice, std::vector<std::string>{"a.ogg", "b.ogg"});
    // Stops just short of the second character's start; the 0.2 s after it lands 0.1 s into that
    // hop.
    StepSeconds(1.9);
    EXPECT_EQ(OffsetY(1), 0) << "the second leaves at 6 / 3 = 2 s";
    StepSeconds(0.2);
    EXPECT_GT(OffsetY(1), 0);
    (void)list;
}

TEST_F(CharTweenTest, AFailedVoiceFailsTheAwaitAndNothingHops) {
    voice.fail = true;
    auto task = CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(holder, &voice, std::string("x.ogg"));
    // No frame is stepped first, because the fake fails inside the call and the cancellation
    // reaches the caller's task straight away.
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    // By 0.1 s the first character would be in the air if a jump had started, as in the first
    // test.
    StepSeconds(0.1);
    EXPECT_EQ(OffsetY(0), 0);
    // Nothing is asserted here: the line passes as long as the failed voice does not throw out of
    // the call.
    CharTweenJumpExtensionMethods::PlayCharTweenJump(holder, &voice, std::string("x.ogg"));  // dropped
}

TEST_F(CharTweenTest, DestroyingTheTextNodeCancelsTheAwait) {
    auto task = jump->PlayAsync(1.0f);
    StepSeconds(0.1);
    // The await is tied to the label's life: losing it early in a 1 s jump must end the task, not
    // leave its caller waiting.
    Platform::Destroy(label);
    engine.Step(2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

// A listen button's own voice player, whose voice is still loading when its node goes.
class LoadingVoicePlayer final : public Platform::Component, public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { return Platform::Tasks::CompletedTask(); }
    void Stop() override {}
    float Length() const override { return 1.0f; }
    Platform::Task<float> PlayAsync(std::vector<std::string>, bool) override { return Loaded(loaded); }
    Platform::Task<float> PlayAsync(std::string, bool) override { return Loaded(loaded); }
    std::shared_ptr<Platform::TaskCompletionSource<float>> loaded = std::make_shared<Platform::TaskCompletionSource<float>>();

private:
    // Static and given the source by value, so the waiting coroutine keeps the source alive itself
    // and does not touch the component, which may be destroyed before the voice has loaded.
    static Platform::Task<float> Loaded(std::shared_ptr<Platform::TaskCompletionSource<float>> source) { co_return co_await source->GetTask(); }
};

// The screen goes while the voice loads: the voice player has gone with it, and the jump must end
// there instead of asking the destroyed player for its length (a crash in the mazes that speak a word).
TEST_F(CharTweenTest, AVoicePlayerThatGoesWhileItsVoiceLoadsCancelsTheAwait) {
    Node* voiceNode = Node::Create("Voice");
    auto* loading = voiceNode->AddComponent<LoadingVoicePlayer>();
    // Copied before the destruction, since loading must not be used afterwards; the shared pointer
    // keeps the source valid for the late TrySetResult.
    const auto loaded = loading->loaded;
    auto task = CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(holder, loading, std::string("word"));
    engine.Step(2);
    ASSERT_FALSE(task.IsCompleted());
    Platform::Destroy(voiceNode);
    engine.Step(2);
    loaded->TrySetResult(1.0f);
    // Longer than a full jump over the 1 s voice, so one that wrongly went on would have ended as
    // Succeeded by now.
    StepSeconds(1.5);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(CharTweenTest, OtherJumpsAreStoppedBeforeTheVoice) {
    Node* other = Node::Create("Other");
    Platform::Text* otherText = MakeText(other, "かき");
    auto* otherJump = other->AddComponent<CharTweenJump>();
    otherJump->PlayTween(1.0f);
    StepSeconds(0.1);
    ASSERT_GT(otherText->GetCharacterTransform(0).offset.y, 0);
    // The other text lies outside the holder, so its jump is reached through the list. The check
    // follows without a frame between, so the stop has to happen within the call.
    auto task = CharTweenJumpExtensionMethods::PlayCharTweenJumpAsync(holder, &voice, std::string("x.ogg"), std::nullopt, false,
                                                                       std::vector<const Platform::Component*>{otherJump});
    EXPECT_FLOAT_EQ(otherText->GetCharacterTransform(0).offset.y, 0);
    (void)task;
}

TEST_F(CharTweenTest, ScalePopsInFromZeroAndTheIfFormCanSkip) {
    auto* scale = label->AddComponent<CharTweenScale>();
    // The condition is false, so the scale has to stay at 1; a pop that started would show 0
    // immediately, as the direct call below does.
    CharTweenScaleExtensionMethods::PlayCharTweenScaleIf(holder, false, nullptr, 1);
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(1).scale.x, 1);
    // The list picks characters by index: 1 and 3 drop to zero while 0 keeps its full size.
    scale->Play(nullptr, std::vector<int>{1, 3});
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(1).scale.x, 0) << "from zero at once";
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(3).scale.x, 0);
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(0).scale.x, 1);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(1).scale.x, 1);
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(3).scale.x, 1);
}

TEST_F(CharTweenTest, AnswerFeedbackBouncesOrShakesStartingLeftAndOnlyOneRuns) {
    auto* feedback = label->AddComponent<CharTweenSpriteCorrect>();
    CharTweenAnimator animator(text);
    CharTweenSpriteCorrectExtensionMethods::PlayCharTweenSpriteCorrectIncorrect(holder, animator, 2, false);
    engine.Step(3);
    float z = text->GetCharacterTransform(2).rotation.z;
    EXPECT_LT(z, 0) << "the shake starts with a tilt to minus the angle";
    // The rotation is read before another frame runs, so switching to the bounce has to finish the
    // shake inside the call; otherwise the character would bounce while still tilted.
    feedback->PlayAnswer(animator, 2, true);
    EXPECT_FLOAT_EQ(text->GetCharacterTransform(2).rotation.z, 0) << "the shake was completed first";
    engine.Step(3);
    EXPECT_GT(OffsetY(2), 0);
    StepSeconds(1.1);  // 4 legs of 0.25 s
    EXPECT_FLOAT_EQ(OffsetY(2), 0);

    feedback->PlayIncorrect(animator, 0);
    // The shake lasts 8 * 0.18 = 1.44 s: at 1.39 s the character is still tilted, and at 1.49 s it
    // is upright again.
    StepSeconds(8 * 0.18 - 0.05);
    EXPECT_NE(text->GetCharacterTransform(0).rotation.z, 0);
    StepSeconds(0.1);
    EXPECT_NEAR(text->GetCharacterTransform(0).rotation.z, 0, 1e-4);
}

TEST_F(CharTweenTest, SingleCharacterHopIsNotStoppedByStop) {
    Platform::Tween hop = jump->PlayCharacter(1);
    StepSeconds(0.2);
    EXPECT_NEAR(OffsetY(1), 0.25f, 0.01f);
    // Stop ends what PlayTween started; a hop from PlayCharacter runs on, so a caller who wants to
    // end it early needs the returned Tween.
    jump->Stop();
    EXPECT_TRUE(hop.IsActive());
}

}  // namespace
}  // namespace MyProject
