/*
 * Checks hop tweens by stepping a frame clock and reading the local height of the nodes. Single
 * hops, hops spread over a voice's length and hops described by a setting are covered. FixedVoice
 * stands for the audio side: its length decides when each hop starts, while its separate end task
 * decides when the form that waits for the voice may finish.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
using namespace TweenJumpOneShotExtensionMethods;

class Holder final : public Platform::Component {};

// A voice of a fixed length that is "playing" once asked, until the test ends it.
class FixedVoice final : public IWorkVoicePlayer {
public:
    // Stays pending until a test sets the result on end, so the end of the voice does not depend
    // on the clock or on length.
    Platform::Task<> Task() override { return end.GetTask(); }
    void Stop() override {}
    float Length() const override { return length; }
    Platform::Task<float> PlayAsync(std::vector<std::string> names, bool) override {
        // Each name counts 0.6 s: two names give 1.2 s, an empty list gives 0. The returned task
        // yields this length without waiting for end.
        length = 0.6f * static_cast<float>(names.size());
        co_return length;
    }
    Platform::Task<float> PlayAsync(std::string, bool) override {
        length = 0.6f;
        co_return length;
    }
    float length = 0;
    Platform::TaskCompletionSource<> end;
};

class TweenJumpTest : public TweenTest::FrameClockTest {};

TEST_F(TweenJumpTest, AHopLandsBeforeTheNextStartsAndAHoplessTargetFails) {
    Node* root = Node::Create("Picture");
    Node* hopNode = Node::Create("Hop", root);
    hopNode->SetLocalPosition({0, 2, 0});
    hopNode->AddComponent<TweenJumpOneShot>();
    Holder* holder = root->AddComponent<Holder>();
    PlayJumpOneShot(holder);
    StepSeconds(0.2);
    EXPECT_NEAR(hopNode->LocalPosition().y, 2.25f, 1e-3);
    // Called near the top of the first hop, at 2.25. The node must be put back to 2 before the new
    // hop starts, or it would take the raised height as its resting height and land too high.
    PlayJumpOneShot(holder);
    EXPECT_FLOAT_EQ(hopNode->LocalPosition().y, 2.0f);
    StepSeconds(0.45);
    EXPECT_NEAR(hopNode->LocalPosition().y, 2.0f, 1e-4);
    EXPECT_THROW(PlayJumpOneShot(Node::Create("Bare")->AddComponent<Holder>()), Platform::NullReferenceException);
}

TEST_F(TweenJumpTest, TheSequenceFormHopsEveryPictureBelowInTurnOverTheVoice) {
    Node* row = Node::Create("Row");
    std::vector<Node*> hops;
    for (int i = 0; i < 3; ++i) {
        hops.push_back(Node::Create("Hop", row));
        hops.back()->AddComponent<TweenJumpOneShot>();
    }
    FixedVoice voice;
    // Set by hand because this form is given no voice names and length starts at 0. Three pictures
    // over 0.6 s start 0.2 s apart: at 0, 0.2 and 0.4 s.
    voice.length = 0.6f;
    auto task = PlayJumpOneShotSequenceAsync(row->AddComponent<Holder>(), &voice);
    engine.Step();
    EXPECT_GT(hops[0]->LocalPosition().y, 0.0f);
    EXPECT_EQ(hops[1]->LocalPosition().y, 0.0f);
    StepSeconds(0.25);
    EXPECT_GT(hops[1]->LocalPosition().y, 0.0f) << "the second starts at 0.2 s";
    EXPECT_EQ(hops[2]->LocalPosition().y, 0.0f);
    StepSeconds(0.2);
    // Just over 0.45 s have passed, so the third hop has only begun at 0.4 s, yet the task is
    // done: it does not wait for the last landing. The 0.5 s below give that hop time to come
    // down.
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    StepSeconds(0.5);
    for (Node* h : hops) EXPECT_NEAR(h->LocalPosition().y, 0.0f, 1e-4) << "all landed";
}

TEST_F(TweenJumpTest, AListOfVoicesSpreadsTheHopsOverTheirSummedLength) {
    std::vector<Node*> hops;
    std::vector<const Platform::Component*> targets;
    for (int i = 0; i < 2; ++i) {
        hops.push_back(Node::Create("Hop"));
        hops.back()->AddComponent<TweenJumpOneShot>();
        targets.push_back(hops.back()->AddComponent<Holder>());
    }
    FixedVoice voice;
    auto task = PlayJumpOneShotAsync(targets, &voice, std::vector<std::string>{"a.ogg", "b.ogg"});
    // The checks at 0.55 s and 0.65 s enclose the start of the second hop at 1.2 / 2 = 0.6 s.
    StepSeconds(0.55);
    EXPECT_EQ(hops[1]->LocalPosition().y, 0.0f) << "1.2 s over two: the second at 0.6 s";
    StepSeconds(0.1);
    EXPECT_GT(hops[1]->LocalPosition().y, 0.0f);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenJumpTest, TheWorkVoiceFormWaitsForTheWholeVoiceAndAnEighthMore) {
    Node* node = Node::Create("Word");
    node->AddComponent<TweenJumpOneShot>();
    Holder* holder = node->AddComponent<Holder>();
    FixedVoice voice;
    auto task = PlayJumpOneShotAsync(holder, &voice, std::string("word.ogg"));
    engine.Step();
    EXPECT_GT(node->LocalPosition().y, 0.0f);
    StepSeconds(2.0);
    EXPECT_FALSE(task.IsCompleted()) << "the voice is still playing, long after the hop";
    // From here an eighth of a second, 0.125 s, must still pass: the task is pending after 0.1 s
    // and done after 0.15 s.
    voice.end.TrySetResult();
    StepSeconds(0.1);
    EXPECT_FALSE(task.IsCompleted());
    StepSeconds(0.05);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenJumpTest, ASettingHopAlwaysStartsFromTheRestingHeight) {
    Node* node = Node::Create("Number");
    node->SetLocalPosition({1, 3, 0});
    Holder* holder = node->AddComponent<Holder>();
    TweenJumpSetting setting;
    // The node carries no TweenJumpOneShot; the setting itself moves the node of the component it
    // is given.
    auto first = setting.PlayAsync(holder);
    StepSeconds(0.1);
    auto second = setting.PlayAsync(holder);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 3.0f) << "back to rest at once";
    StepSeconds(0.15);
    // The top is 1 above the resting 3, reached 0.15 s after the second call. Had that call
    // started from the height of the interrupted hop, the top would be above 4.
    EXPECT_NEAR(node->LocalPosition().y, 4.0f, 1e-3);
    StepSeconds(0.2);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_NEAR(node->LocalPosition().y, 3.0f, 1e-4);
    // The interrupted hop's task also ends as succeeded, so a caller awaiting it goes on normally
    // instead of seeing a cancellation.
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
}

}  // namespace
}  // namespace MyProject
