/*
 * Plays hops on single words and on rows of words, and checks how a row is spread over the length
 * of a voice. Two fake voice players supply that length, one at once and one when the test allows
 * it, so loading can be separated from hopping. Make builds each word as a root with a holder
 * component and a child that hops, and the extension methods get the holders. The tests then step
 * the frame clock and read the children's heights to see which words have started.
 */
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// A voice whose coroutines finish without suspending, so a row can start hopping in the same call
// that asks for the voice.
class FixedVoice final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { return Platform::Tasks::CompletedTask(); }
    void Stop() override {}
    float Length() const override { return length; }
    Platform::Task<float> PlayAsync(std::vector<std::string>, bool) override { co_return length; }
    Platform::Task<float> PlayAsync(std::string name, bool) override {
        // A named voice takes on the length in next, 2 s by default. A blank name leaves length
        // alone, so the caller gets the previous one.
        if (!name.empty()) length = next;
        co_return length;
    }
    float length = 0;
    float next = 2.0f;
};

// Carries no behaviour and sits on the word's root. The hop is on a child, so code that is given a
// holder has to look below it.
class Holder final : public Platform::Component {};

// A voice that loads until told: the words may go meanwhile.
class SlowVoice final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { return Platform::Tasks::CompletedTask(); }
    void Stop() override {}
    float Length() const override { return 1.0f; }
    Platform::Task<float> PlayAsync(std::vector<std::string>, bool) override { co_return 1.0f; }
    Platform::Task<float> PlayAsync(std::string, bool) override {
        // Suspends here until the test completes loaded, which opens a gap in which words can be
        // destroyed.
        co_await loaded.GetTask();
        co_return 1.0f;
    }
    Platform::TaskCompletionSource<> loaded;
};

// Entries with the same index belong to one word: nodes has the child that hops, holders the
// component on its parent. Y therefore reads the hop's own offset, apart from where the word
// stands.
class UITweenJumpOneShotTest : public TweenTest::FrameClockTest {
protected:
    std::vector<Node*> nodes;
    std::vector<const Platform::Component*> holders;
    FixedVoice voice;

    void Make(int n) {
        for (int i = 0; i < n; ++i) {
            Node* root = Node::Create("Word" + std::to_string(i));
            Node* hop = Node::Create("Hop", root);
            hop->AddComponent<UITweenJumpOneShot>();
            nodes.push_back(hop);
            holders.push_back(root->AddComponent<Holder>());
        }
    }
    float Y(int i) { return nodes[i]->LocalPosition().y; }
};

TEST_F(UITweenJumpOneShotTest, AHopRisesAndComesBackAndASecondOneNeverStacks) {
    Make(1);
    auto* hop = nodes[0]->GetComponent<UITweenJumpOneShot>();
    hop->PlayTween();
    StepSeconds(0.2);
    EXPECT_NEAR(Y(0), 0.25f, 1e-3);
    // Playing during a hop completes the running one first, which brings the word back to 0.
    // Starting from the current 0.25 instead would carry it up to 0.5.
    hop->PlayTween();
    EXPECT_FLOAT_EQ(Y(0), 0) << "the first hop was completed back at rest";
    StepSeconds(0.2);
    EXPECT_NEAR(Y(0), 0.25f, 1e-3) << "not 0.5: the second starts from rest";
    StepSeconds(0.25);
    EXPECT_NEAR(Y(0), 0, 1e-4);
}

TEST_F(UITweenJumpOneShotTest, HopsSpreadOverTheVoiceAndTheTaskEndsWhenTheLastStarts) {
    Make(4);
    // Four words over a 2 s voice start 2 / 4 = 0.5 s apart, at 0, 0.5, 1.0 and 1.5 s. The checks
    // at 0.6, 1.45 and 1.55 s lie just around those starts, and the task ends with the last of
    // them.
    auto task = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders, &voice, std::string("four.ogg"));
    StepSeconds(0.1);
    EXPECT_GT(Y(0), 0);
    EXPECT_EQ(Y(1), 0);
    StepSeconds(0.5);  // 0.6
    EXPECT_GT(Y(1), 0);
    EXPECT_EQ(Y(2), 0);
    StepSeconds(0.85);  // 1.45
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(Y(3), 0);
    StepSeconds(0.1);  // 1.55
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_GT(Y(3), 0) << "the last hop is still in the air";
}

TEST_F(UITweenJumpOneShotTest, EmptyAndSingleListsEndAtOnce) {
    auto none = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders, 5.0f);
    EXPECT_EQ(none.Status(), TaskStatus::Succeeded);
    Make(1);
    // A single word has no later start to wait for, so the 5 s are not waited out. The hop itself
    // still runs after the task has ended.
    auto one = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders, 5.0f);
    EXPECT_EQ(one.Status(), TaskStatus::Succeeded);
    engine.Step(3);
    EXPECT_GT(Y(0), 0);
}

TEST_F(UITweenJumpOneShotTest, WordsThatGoWhileTheirVoiceLoadsAreLeftAlone) {
    Make(3);
    SlowVoice slow;
    auto task = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders, &slow, std::string("three.ogg"));
    engine.Step(2);
    // Removes the whole word at once, holder and hop together, before the voice is ready. nodes[1]
    // must not be used from here on.
    Platform::DestroyImmediate(nodes[1]->Parent());
    slow.loaded.TrySetResult();
    // Longer than the 1 s voice, so a row that had started would have hopped by now. The task
    // still succeeds rather than being canceled.
    StepSeconds(1.5);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Y(0), 0) << "no word hops once one of them has gone";
}

TEST_F(UITweenJumpOneShotTest, ABlankVoiceSpreadsOverThePreviousLength) {
    Make(2);
    voice.length = 1.0f;
    auto task = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders, &voice, std::string(""));
    // The kept length of 1 s over two words gives a gap of 0.5 s, so the second word is at rest at
    // 0.45 s and in the air at 0.55 s.
    StepSeconds(0.45);
    EXPECT_EQ(Y(1), 0);
    StepSeconds(0.1);
    EXPECT_GT(Y(1), 0);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(UITweenJumpOneShotTest, DestroyingAnOwnerCancelsTheStaggeredWait) {
    Make(3);
    // Three words over 3 s start 1 s apart, so the owner is destroyed during the first gap, while
    // the task is still waiting.
    auto task = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders, 3.0f);
    engine.Step(2);
    Platform::Destroy(holders[0]->GetNode());
    engine.Step(2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST_F(UITweenJumpOneShotTest, OneShotGroupsWaitForEveryTween) {
    Make(2);
    // Slows down one hop of the two. At 0.5 s the default hop is over and this one is not, so a
    // group that waited for the first to finish would already be done.
    nodes[1]->GetComponent<UITweenJumpOneShot>()->Setting().m_moveDuration = 0.5f;
    std::vector<ITweenOneShot*> targets{nodes[0]->GetComponent<UITweenJumpOneShot>(), nodes[1]->GetComponent<UITweenJumpOneShot>()};
    auto task = ITweenOneShotExtensionMethods::PlayAsync(targets);
    StepSeconds(0.5);
    EXPECT_FALSE(task.IsCompleted());
    StepSeconds(0.55);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(UITweenJumpOneShotTest, TheVoiceFormHopsAndEndsAnEighthSecondAfterTheVoice) {
    Make(1);
    // No voice player is registered: the voice is the empty one, over at once.
    auto task = UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(holders[0], 3);
    engine.Step(3);
    EXPECT_GT(Y(0), 0);
    EXPECT_FALSE(task.IsCompleted());
    // With the empty voice over at once, what is left to wait for is the eighth of a second, which
    // is 7.5 frames. The three frames stepped before are too few for it.
    StepSeconds(0.125);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(UITweenJumpOneShotTest, DestroyKillsTheHopWithoutCompletingIt) {
    Make(1);
    auto* hop = nodes[0]->GetComponent<UITweenJumpOneShot>();
    Platform::Tween t = hop->PlayTween();
    StepSeconds(0.1);
    // A completed tween and a killed one are both inactive afterwards, so this flag is what tells
    // them apart.
    bool completed = false;
    t.OnComplete([&] { completed = true; });
    Platform::Destroy(nodes[0]);
    engine.Step(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace MyProject
