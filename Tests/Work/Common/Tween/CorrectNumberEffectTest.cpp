/*
 * Drives counting numbers over a list of effects and checks on which frame each one appears, what
 * is spoken and when the appear sound plays. The fixture hangs effects under an owner node, a list
 * call starts the count bound to that owner, and the test then steps the frame clock itself, since
 * nothing advances between calls. Expected times are intervals turned into frames, so they hold
 * for the clock the base fixture uses. The last tests look at one effect alone: its fade, its hop
 * and its failure without a text.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
namespace Effects = CorrectNumberEffectExtensionMethods;
using CountingTest::FramesOf;

// A bare component for the list calls to bind to; the count is cancelled when its node is
// destroyed.
class Owner final : public Platform::Component {};

class CorrectNumberEffectTest : public CountingTest::CountingTest {
protected:
    // Each text starts as "?", which no count writes, so an effect that was passed over can be
    // told from one that was counted. The nodes are children of ownerNode and go with it when it
    // is destroyed.
    std::vector<CorrectNumberEffect*> MakeEffects(int n) {
        std::vector<CorrectNumberEffect*> out;
        for (int i = 0; i < n; ++i) {
            Node* node = Node::Create("Effect" + std::to_string(i), ownerNode);
            MakeText(node, "?");
            out.push_back(node->AddComponent<CorrectNumberEffect>());
        }
        return out;
    }
    static std::string TextOf(CorrectNumberEffect* e) { return e->Text()->text(); }
    // The frame at which each effect first shows its expected text, stepping until the task ends.
    std::vector<int> FramesShown(const std::vector<CorrectNumberEffect*>& effects, const std::vector<std::string>& expected,
                                 const Platform::Task<>& task, int limit = 240) {
        // -1 stays for an effect that never shows its text, so a missing number fails the
        // comparison instead of looking like frame 0.
        std::vector<int> shown(effects.size(), -1);
        const int start = frame;
        auto look = [&] {
            // Only the first match is kept, and a text on an inactive node does not count as
            // shown.
            for (size_t i = 0; i < effects.size(); ++i)
                if (shown[i] < 0 && effects[i]->GetNode()->ActiveSelf() && TextOf(effects[i]) == expected[i]) shown[i] = frame - start;
        };
        // Looks before any step, because the first number is expected within the call itself,
        // which gives frame 0.
        look();
        // The limit ends the loop when a task never completes, so the test fails on its
        // expectations rather than hanging.
        while (!task.IsCompleted() && limit-- > 0) {
            Frames(1);
            look();
        }
        return shown;
    }

    // Must stay above owner: members are initialised in declaration order, and owner is added to
    // this node.
    Node* ownerNode = Node::Create("Owner");
    Owner* owner = ownerNode->AddComponent<Owner>();
};

TEST_F(CorrectNumberEffectTest, PlayAllCountsOneEvery0325SecondsSpeakingEachAndEndsOnTheLast) {
    auto effects = MakeEffects(3);
    Effects::Ready(effects);
    for (auto* e : effects) EXPECT_FALSE(e->GetNode()->ActiveSelf()) << "Ready hides";
    const int start = frame;
    auto task = Effects::PlayAllAsync(effects, owner);
    auto shown = FramesShown(effects, {"1", "2", "3"}, task);
    const int step = FramesOf(Effects::kPlayAllIntervalSeconds);
    // Three numbers need only two waits, so the third comes at 2 * step and the task ends on that
    // same frame.
    EXPECT_EQ(shown, (std::vector<int>{0, step, 2 * step}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(frame - start, 2 * step) << "no wait after the last number";
    EXPECT_TRUE(appearSoundFrames.empty()) << "the plain count plays no appear sound";
    EXPECT_TRUE(Spoken(1));
    EXPECT_TRUE(Spoken(2));
    EXPECT_TRUE(Spoken(3));
}

TEST_F(CorrectNumberEffectTest, ASequenceInStepsShowsEachMultipleAndSpeaksOnlyTheTotal) {
    auto effects = MakeEffects(4);
    Effects::SequenceOptions options;
    // With four effects and 2 added each time, the texts run 2, 4, 6, 8, and the total that is
    // spoken is 8.
    options.addNumber = 2;
    auto task = Effects::PlaySequenceAsync(effects, owner, TweenJumpSetting{}, options);
    auto shown = FramesShown(effects, {"2", "4", "6", "8"}, task);
    const int step = FramesOf(Effects::kSequenceIntervalSeconds);
    EXPECT_EQ(shown, (std::vector<int>{0, step, 2 * step, 3 * step}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(appearSoundFrames, (std::vector<int>{0, step, 2 * step, 3 * step})) << "the sound comes with its number";
    EXPECT_TRUE(Spoken(8));
    EXPECT_FALSE(Spoken(2)) << "the numbers themselves are not read";
}

TEST_F(CorrectNumberEffectTest, HiddenEffectsArePassedOverUnlessForced) {
    // The middle effect is hidden. Unforced, the third effect shows "2" and not "3", because the
    // number follows the effects counted and not their place in the list; onStep likewise gets 0,
    // 1 and not 0, 2.
    struct Case { bool isForce; std::vector<std::string> texts; };
    for (const Case& c : {Case{false, {"1", "?", "2"}}, Case{true, {"1", "2", "3"}}}) {
        auto effects = MakeEffects(3);
        effects[1]->Ready();
        Effects::SequenceOptions options;
        options.isForce = c.isForce;
        options.isSkipVoice = true;
        std::vector<int> steps;
        options.onStep = [&](int i) { steps.push_back(i); };
        auto task = Effects::PlaySequenceAsync(effects, owner, TweenJumpSetting{}, options);
        Frames(60);
        // An ASSERT, since texts read from an unfinished count would only give misleading failures
        // below.
        ASSERT_TRUE(task.IsCompleted());
        std::vector<std::string> texts;
        for (auto* e : effects) texts.push_back(TextOf(e));
        EXPECT_EQ(texts, c.texts) << "isForce " << c.isForce;
        EXPECT_EQ(effects[1]->GetNode()->ActiveSelf(), c.isForce) << "a forced count shows the hidden one";
        EXPECT_EQ(steps, c.isForce ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{0, 1})) << "onStep in counting order";
    }
}

TEST_F(CorrectNumberEffectTest, TheIntervalRateScalesEveryStep) {
    auto effects = MakeEffects(3);
    Effects::SequenceOptions options;
    options.intervalRate = 0.75f;
    options.isSkipSe = true;
    options.startNumber = 10;
    auto task = Effects::PlaySequenceAsync(effects, owner, TweenJumpSetting{}, options);
    auto shown = FramesShown(effects, {"11", "12", "13"}, task);
    // 0.09375 s is 0.125 s times the rate of 0.75.
    const int step = FramesOf(0.09375);
    EXPECT_EQ(shown, (std::vector<int>{0, step, 2 * step}));
    EXPECT_TRUE(appearSoundFrames.empty());
    EXPECT_TRUE(Spoken(3)) << "the spoken total leaves the start number out";
    EXPECT_FALSE(Spoken(13));
}

TEST_F(CorrectNumberEffectTest, AnEmptyListEndsAtOnceAndSpeaksZero) {
    // No frame is stepped here: the task has to be complete when the call returns.
    auto task = Effects::PlaySequenceAsync({}, owner, TweenJumpSetting{});
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Spoken(0));
}

TEST_F(CorrectNumberEffectTest, DestroyingTheBoundOwnerCancelsTheCountAndKeepsWhatWasShown) {
    // These effects live outside the owner's subtree, so destroying the owner leaves their texts
    // readable. MakeEffects would have put them under it.
    Node* other = Node::Create("Elsewhere");
    std::vector<CorrectNumberEffect*> effects;
    for (int i = 0; i < 3; ++i) {
        Node* node = Node::Create("Effect" + std::to_string(i), other);
        MakeText(node, "?");
        effects.push_back(node->AddComponent<CorrectNumberEffect>());
    }
    Effects::SequenceOptions options;
    options.isSkipVoice = true;
    auto task = Effects::PlaySequenceAsync(effects, owner, TweenJumpSetting{}, options);
    // One frame is enough for the first number and too short for the second, so the owner goes
    // during the first wait.
    Frames(1);
    Platform::Destroy(ownerNode);
    Frames(30);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(TextOf(effects[0]), "1");
    EXPECT_EQ(TextOf(effects[1]), "?") << "nothing counted after the owner went";
}

TEST_F(CorrectNumberEffectTest, TheNumberFadesInOverItsSettingAndTheHopReturnsToRest) {
    auto effects = MakeEffects(1);
    CorrectNumberEffect* e = effects[0];
    e->Ready();
    e->Setup("三");
    auto task = e->PlayAllAsync();
    EXPECT_TRUE(e->GetNode()->ActiveSelf());
    // Playing activates the node at once but starts it fully transparent, so nothing flashes
    // before the fade.
    EXPECT_FLOAT_EQ(e->Text()->alpha(), 0.0f);
    // Four frames land in the middle of the fade and the hop; the twenty that follow take both
    // past their end.
    Frames(4);
    EXPECT_GT(e->Text()->alpha(), 0.0f);
    EXPECT_LT(e->Text()->alpha(), 1.0f);
    EXPECT_GT(e->GetNode()->LocalPosition().y, 0.0f) << "hopping";
    Frames(20);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(e->Text()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(e->GetNode()->LocalPosition().y, 0.0f);
    EXPECT_EQ(TextOf(e), "三");
}

TEST_F(CorrectNumberEffectTest, AnEffectWithoutATextIsABrokenTemplate) {
    // The node has no text, and Setup reports that by throwing instead of passing over it.
    auto* bare = Node::Create("Bare")->AddComponent<CorrectNumberEffect>();
    EXPECT_THROW(bare->Setup(1), Platform::NullReferenceException);
}

}  // namespace
}  // namespace MyProject
