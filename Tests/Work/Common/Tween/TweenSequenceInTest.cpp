/*
 * Checks a pop-in that shrinks its choices when it is made and later scales them up in up to three
 * waves. Making one normally subscribes it to the after-play-in signal; sending that signal starts
 * the waves and gives the sender a task that ends with the last of them. The subscription lives
 * with a link node, the first choice in these tests. Sounds are counted through a replaced audio
 * lookup, and a static switch can turn the whole effect off.
 */
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

class Choice final : public Platform::Component {};

class TweenSequenceInTest : public TweenTest::FrameClockTest {
protected:
    void SetUp() override {
        // Counts the appear sounds asked for; there is no row to play.
        AudioSeam::FindBySeType = [this](SeType type) -> std::optional<AudioSeam::SeRow> {
            if (type == SeType::FRUIT_APPEAR) ++appearSounds;
            return std::nullopt;
        };
    }
    // The replaced lookup is global and captures this fixture, so it must be reset before the
    // fixture is destroyed, or a later sound request would call into a dead object.
    void TearDown() override { AudioSeam::ResetLookups(); }

    std::vector<Choice*> MakeChoices(int n, glm::vec3 scale = {1, 1, 1}) {
        std::vector<Choice*> out;
        for (int i = 0; i < n; ++i) {
            Node* node = Node::Create("Choice" + std::to_string(i));
            node->SetLocalScale(scale);
            out.push_back(node->AddComponent<Choice>());
        }
        return out;
    }
    static float X(Choice* c) { return c->GetNode()->LocalScale().x; }
    // The returned task ends when the subscribers have finished their work, and at once when there
    // are none.
    Platform::Task<> SendAfterPlayIn() { return Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{}); }

    int appearSounds = 0;
};

// What does not divide by three goes to the earliest waves: 7 gives 3, 2, 2 and 5 gives 2, 2, 1.
// Fewer than three choices leave the last waves empty, and 0 gives three empty ones.
TEST(TweenSequenceInWaves, WavesAreRunsOfNeighboursAsEqualAsPossible) {
    struct Case { int count; std::array<std::vector<int>, 3> waves; };
    for (const Case& c : {Case{1, {{{0}, {}, {}}}}, Case{2, {{{0}, {1}, {}}}}, Case{4, {{{0, 1}, {2}, {3}}}},
                          Case{5, {{{0, 1}, {2, 3}, {4}}}}, Case{7, {{{0, 1, 2}, {3, 4}, {5, 6}}}}, Case{0, {{{}, {}, {}}}}}) {
        EXPECT_EQ(TweenSequenceIn::GetIndices(c.count), c.waves) << c.count << " choices";
        auto counts = TweenSequenceIn::GetCounts(c.count);
        for (size_t w = 0; w < 3; ++w) EXPECT_EQ(counts[w], static_cast<int>(c.waves[w].size())) << c.count << " choices, wave " << w;
    }
}

TEST_F(TweenSequenceInTest, ChoicesVanishAtSetUpAndPopInWavesWhenTheHostSendsTheSignal) {
    // The authored z of 2 separates two steps: the set-up keeps it while clearing x and y, but the
    // pop-in ends at 1 on all three axes.
    auto choices = MakeChoices(4, {1.5f, 1.5f, 2});
    TweenSequenceInExtensionMethods::TweenSequenceIn(choices);
    for (Choice* c : choices) EXPECT_EQ(c->GetNode()->LocalScale(), glm::vec3(0, 0, 2)) << "x and y only";
    StepSeconds(1.0);
    EXPECT_EQ(X(choices[0]), 0.0f) << "nothing moves before the signal";

    auto wait = SendAfterPlayIn();
    StepSeconds(0.1);
    EXPECT_GT(X(choices[0]), 0.0f);
    EXPECT_GT(X(choices[1]), 0.0f) << "the first wave holds two of four";
    EXPECT_EQ(X(choices[2]), 0.0f);
    // The second wave starts between 0.1 s and 0.3 s after the signal and the third after 0.3 s.
    // The task ends between 0.55 s and 0.65 s.
    StepSeconds(0.2);  // 0.3
    EXPECT_GT(X(choices[2]), 0.0f);
    EXPECT_EQ(X(choices[3]), 0.0f);
    EXPECT_FALSE(wait.IsCompleted());
    StepSeconds(0.25);  // 0.55
    EXPECT_FALSE(wait.IsCompleted()) << "the host waits for the last wave";
    StepSeconds(0.1);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    for (Choice* c : choices) EXPECT_EQ(c->GetNode()->LocalScale(), glm::vec3(1.0f)) << "full size on every axis, whatever was authored";
    // One sound for each wave that holds choices, not one for each of the four choices.
    EXPECT_EQ(appearSounds, 3);
}

TEST_F(TweenSequenceInTest, WhileTheSkipSwitchIsOnTheChoicesStayAsAuthoredAndTheSignalFindsNothing) {
    // The switch is static and shared by all sequences. It is turned back before the checks, since
    // leaving it on would make later tests create nothing.
    TweenSequenceInSetting::IsSkip = true;
    auto choices = MakeChoices(3, {1.5f, 1.5f, 1});
    const auto made = TweenSequenceInExtensionMethods::TweenSequenceIn(choices);
    const auto shrunk = TweenSequenceInExtensionMethods::TweenSequenceIn(choices, 0.5f);
    const auto direct = TweenSequenceIn::Create(choices[0], {choices[0]}, true, true, 0.0f);
    const auto none = TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<Choice*>{});
    TweenSequenceInSetting::IsSkip = false;
    EXPECT_FALSE(made || shrunk || direct || none) << "nothing is made, not even a refusal of an empty list";
    // Sent with the switch off again, so the unchanged scales prove that nothing was subscribed,
    // not merely that playing was suppressed.
    auto wait = SendAfterPlayIn();
    StepSeconds(1.0);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    for (Choice* c : choices) EXPECT_EQ(c->GetNode()->LocalScale(), glm::vec3(1.5f, 1.5f, 1)) << "left as authored";
    EXPECT_EQ(appearSounds, 0);
}

TEST_F(TweenSequenceInTest, AnEmptyWavePlaysNoSoundAndASilentSequencePlaysNone) {
    TweenSequenceInExtensionMethods::TweenSequenceIn(MakeChoices(2));
    TweenSequenceInExtensionMethods::TweenSequenceIn(MakeChoices(3), false);
    auto wait = SendAfterPlayIn();
    StepSeconds(0.7);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    // Two choices fill two waves and leave the third empty, which makes two sounds. The three
    // waves of the second sequence add none, because it was made with sound off.
    EXPECT_EQ(appearSounds, 2);
}

TEST_F(TweenSequenceInTest, ASecondSignalAfterThePopInPlaysNothing) {
    auto choices = MakeChoices(1);
    TweenSequenceInExtensionMethods::TweenSequenceIn(choices[0]);
    auto first = SendAfterPlayIn();
    // A single choice fills only the first wave, and the task is done within 0.25 s: the empty
    // waves add no waiting.
    StepSeconds(0.25);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    // A marker value: a second pop-in would move the scale away from 0.3. The second task has also
    // ended before any frame is stepped, as no subscriber is left.
    choices[0]->GetNode()->SetLocalScale(glm::vec3(0.3f));
    auto second = SendAfterPlayIn();
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    StepSeconds(0.3);
    EXPECT_EQ(X(choices[0]), 0.3f);
    EXPECT_EQ(appearSounds, 1);
}

TEST_F(TweenSequenceInTest, AStartScaleOfAHalfShrinksToHalfAndPopsFromThere) {
    auto choices = MakeChoices(3);
    TweenSequenceInExtensionMethods::TweenSequenceIn(choices, 0.5f);
    EXPECT_EQ(choices[2]->GetNode()->LocalScale(), glm::vec3(0.5f, 0.5f, 1));
    auto wait = SendAfterPlayIn();
    // The z of 1 kept at set-up drops to 0.5 as soon as the signal starts the pop-in, before any
    // frame.
    EXPECT_EQ(choices[0]->GetNode()->LocalScale(), glm::vec3(0.5f)) << "from half on all three axes";
    StepSeconds(0.65);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(choices[2]->GetNode()->LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenSequenceInTest, DestroyingTheLinkNodeMidwayCancelsTheHostsWait) {
    auto choices = MakeChoices(3);
    TweenSequenceInExtensionMethods::TweenSequenceIn(choices);
    auto wait = SendAfterPlayIn();
    StepSeconds(0.1);
    // The first choice is the link node. Its destruction ends the running sequence, and the
    // sender's task becomes canceled instead of staying pending forever.
    Platform::Destroy(choices[0]->GetNode());
    StepSeconds(0.1);
    EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
}

TEST_F(TweenSequenceInTest, DestroyingTheLinkNodeBeforeTheSignalUnsubscribes) {
    auto choices = MakeChoices(2);
    TweenSequenceInExtensionMethods::TweenSequenceIn(choices);
    Platform::Destroy(choices[0]->GetNode());
    engine.Step();
    auto wait = SendAfterPlayIn();
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    // Removing the subscription does not undo the shrinking: the remaining choice stays at 0.
    EXPECT_EQ(X(choices[1]), 0.0f);
}

TEST_F(TweenSequenceInTest, IgnoringTheSignalLeavesThePopInToTheCaller) {
    auto choices = MakeChoices(1);
    std::vector<const Platform::Component*> list{choices[0]};
    // The first false keeps the sequence from subscribing, yet the choices are still shrunk. The
    // caller must keep the returned object and call PlayAsync, or they stay at 0.
    auto sequenceIn = TweenSequenceIn::Create(choices[0], list, false, true, 0.0f);
    auto wait = SendAfterPlayIn();
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    StepSeconds(0.3);
    EXPECT_EQ(X(choices[0]), 0.0f);
    auto play = sequenceIn->PlayAsync();
    StepSeconds(0.25);
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(X(choices[0]), 1.0f);
}

TEST_F(TweenSequenceInTest, APreviewLeavesTheChoicesAsTheyAre) {
    auto choices = MakeChoices(2);
    // With true the function returns null before touching a scale, so callers must expect a null
    // result.
    EXPECT_EQ(TweenSequenceInExtensionMethods::TweenSequenceInIf(choices, true), nullptr);
    EXPECT_EQ(X(choices[0]), 1.0f);
}

}  // namespace
}  // namespace MyProject
