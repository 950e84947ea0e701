/*
 * Runs a checkmark pop-in on a stepped frame clock and reads back the node's active flag and local
 * scale. MakeChoice builds a parent with the checkmark on its child, so the tests call the
 * extension functions on the parent and see the effect on the child through mark. Checks made
 * before StepSeconds see what the call applied at once; later ones see the running tween.
 */
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using namespace TweenCheckmarkExtensionMethods;

class Choice final : public Platform::Component {};

class TweenCheckmarkTest : public TweenTest::FrameClockTest {
protected:
    // The checkmark is a child of the choice with its authored scale.
    Choice* MakeChoice(bool checkmarkActive) {
        Node* root = Node::Create("Choice");
        mark = Node::Create("Checkmark", root);
        mark->SetLocalScale({0.5f, 0.5f, 1});
        // Must come before AddComponent: a component added to an active node hides it at once, and
        // a later SetActive(true) would show it again.
        mark->SetActive(checkmarkActive);
        checkmark = mark->AddComponent<TweenCheckmark>();
        return root->AddComponent<Choice>();
    }
    Node* mark = nullptr;
    TweenCheckmark* checkmark = nullptr;
};

TEST_F(TweenCheckmarkTest, AnInactiveCheckmarkIsFoundAndPopsFromNothingToItsAuthoredScale) {
    Choice* choice = MakeChoice(false);
    PlayCheckmarkIn(choice);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_EQ(mark->LocalScale(), glm::vec3(0.0f)) << "the pop starts from zero at once";
    StepSeconds(0.1);
    EXPECT_GT(mark->LocalScale().x, 0.0f);
    StepSeconds(0.2);
    EXPECT_NEAR(mark->LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(mark->LocalScale().z, 1.0f, 1e-4);
}

TEST_F(TweenCheckmarkTest, AnActiveCheckmarkHidesAsSoonAsItWakes) {
    MakeChoice(true);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(mark->LocalScale(), glm::vec3(0.5f, 0.5f, 1)) << "hidden, not shrunk";
}

TEST_F(TweenCheckmarkTest, ReadyHidesAndTheNextPopRisesToTheScaleFirstRecorded) {
    Choice* choice = MakeChoice(false);
    PlayCheckmarkIn(choice);
    StepSeconds(0.1);
    // Interrupts a pop that is 0.1 s old, so the node is part-way in scale. Recording the scale
    // here would make the next pop end at that size instead of 0.5.
    ReadyCheckmarkIn(std::vector<Choice*>{choice});
    EXPECT_FALSE(mark->ActiveSelf());
    mark->SetLocalScale({2, 2, 2});  // whatever it is now, the authored scale was taken once
    checkmark->Play();
    EXPECT_EQ(mark->LocalScale(), glm::vec3(0.0f));
    StepSeconds(0.3);
    EXPECT_NEAR(mark->LocalScale().x, 0.5f, 1e-4);
}

TEST_F(TweenCheckmarkTest, ASecondPopStartsAgainFromNothing) {
    Choice* choice = MakeChoice(false);
    PlayCheckmarkIn(choice);
    StepSeconds(0.3);
    PlayCheckmarkIn(choice);
    EXPECT_EQ(mark->LocalScale(), glm::vec3(0.0f));
    StepSeconds(0.3);
    EXPECT_NEAR(mark->LocalScale().y, 0.5f, 1e-4);
}

TEST_F(TweenCheckmarkTest, AChoiceWithoutACheckmarkFails) {
    Choice* bare = Node::Create("Bare")->AddComponent<Choice>();
    EXPECT_THROW(PlayCheckmarkIn(bare), Platform::NullReferenceException);
    // The lookup throws for both calls, because the node has neither the component nor a child
    // carrying it.
    EXPECT_THROW(ReadyCheckmarkIn(bare), Platform::NullReferenceException);
}

}  // namespace
}  // namespace MyProject
