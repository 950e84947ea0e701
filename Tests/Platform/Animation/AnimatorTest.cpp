/*
 * Tests a small state machine that eases a node's scale from pose to pose. Triggers change the
 * current state at once, and the engine's steps then move the scale there over the state's
 * duration. The tests therefore check the state name straight after a trigger and the scale after
 * some frames. They also cover dropped triggers, interrupted poses, stable trigger ids and the
 * tween's end when its node is destroyed.
 */
#include <string>
#include <gtest/gtest.h>
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Tween/TweenManager.h"

namespace {

using Platform::Animator;

// A cursor-like machine read from a template: grows while tracing, settles on a pause, vanishes on
// completion from any state. 60 frames a second: 0.25 s is 15 frames. Eases are stored as numbers
// (1 is Linear).
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The last transition has no from, which makes it apply in every state, and Idle and
        // Paused give no scale, so they rest at the default of 1.
        const auto t = Platform::Template::Parse(R"({"name": "Cursor", "components": [{"type": "Animator",
            "states": [{"name": "Idle"},
                       {"name": "Tracing", "localScale": [1.5, 1.5, 1], "duration": 0.25, "ease": 1},
                       {"name": "Paused", "duration": 0.25, "ease": 1},
                       {"name": "Done", "localScale": [0, 0, 1], "duration": 0.1}],
            "transitions": [{"from": "Idle", "trigger": "Start", "to": "Tracing"},
                            {"from": "Paused", "trigger": "Start", "to": "Tracing"},
                            {"from": "Tracing", "trigger": "Pause", "to": "Paused"},
                            {"trigger": "Complete", "to": "Done"}]}]})", "cursor");
        node = Platform::Instantiate(*t, nullptr);
        animator = node->GetComponent<Animator>();
        // One step lets the animator start, so the tests begin in the first state.
        engine.Step();
    }
    float Scale() const { return node->LocalScale().x; }

    Platform::Engine engine;
    Platform::Node* node = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndEasesToEachTriggeredPose) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    animator->SetTrigger("Start");
    EXPECT_EQ(animator->CurrentStateName(), "Tracing") << "a trigger acts at once";
    // 8 of 15 frames on a linear ease give about 1 + 0.5 * 8 / 15 = 1.27, inside the bounds; 10
    // more run past the end of the pose.
    engine.Step(8);
    EXPECT_GT(Scale(), 1.1f);
    EXPECT_LT(Scale(), 1.4f);
    EXPECT_TRUE(animator->IsInTransition());
    engine.Step(10);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_FALSE(animator->IsInTransition());

    // A hashed id must fire the same trigger as its name.
    animator->SetTrigger(Animator::StringToHash("Pause"));
    engine.Step(20);
    EXPECT_EQ(animator->CurrentStateName(), "Paused");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(AnimatorTest, ATriggerTheStateDoesNotTakeIsDroppedAndAnyStateTransitionsApplyEverywhere) {
    // Idle has no transition for Pause. The trigger is lost rather than kept, or it would fire on
    // reaching Tracing below.
    animator->SetTrigger("Pause");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Start");
    engine.Step(20);
    EXPECT_EQ(animator->CurrentStateName(), "Tracing") << "the dropped Pause never fires later";
    animator->SetTrigger("Unknown");
    EXPECT_EQ(animator->CurrentStateName(), "Tracing");

    animator->SetTrigger("Complete");
    EXPECT_EQ(animator->CurrentStateName(), "Done");
    engine.Step(10);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    animator->SetTrigger("Complete");
    EXPECT_EQ(animator->CurrentStateName(), "Done") << "any state includes the target itself";
}

TEST_F(AnimatorTest, AnInterruptedPoseEasesOnFromWhereItWas) {
    animator->SetTrigger("Start");
    engine.Step(7);
    // After 7 frames the scale is about 1.23, far enough from both 1 and 1.5 to tell easing on
    // from a jump either way.
    const float midway = Scale();
    ASSERT_GT(midway, 1.1f);
    animator->SetTrigger("Pause");
    engine.Step();
    EXPECT_LT(Scale(), midway) << "no jump to the end of the cut pose";
    EXPECT_GT(Scale(), 1.0f);
    engine.Step(20);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST(AnimatorHash, IdsAreStableAndDistinct) {
    // The literal is above the largest int, so the cast makes it negative; ids are signed and may
    // be below zero.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu)) << "the same id in every run";
    EXPECT_EQ(Animator::StringToHash("Start"), Animator::StringToHash(std::string("Start")));
    EXPECT_NE(Animator::StringToHash("Start"), Animator::StringToHash("Pause"));
    EXPECT_NE(Animator::StringToHash("Pause"), Animator::StringToHash("Complete"));
}

TEST(AnimatorDestroy, ANodeDestroyedMidPoseStopsItsTween) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Cursor");
    auto* animator = node->AddComponent<Animator>();
    // Built in code instead of from a template: name, scale and duration in that order.
    animator->states = {{"Idle"}, {"Big", {2, 2, 2}, 1.0f}};
    animator->transitions = {{"", "Grow", "Big"}};
    engine.Step();
    animator->SetTrigger("Grow");
    // The pose lasts 1 s, or 60 frames, so after 5 its tween is still running when the node is
    // destroyed.
    engine.Step(5);
    ASSERT_EQ(Platform::TweenManager::Get().TotalActiveTweens(), 1);
    Platform::Destroy(node);
    engine.Step(2);
    EXPECT_EQ(Platform::TweenManager::Get().TotalActiveTweens(), 0) << "no tween goes on writing to a freed node";
}

}  // namespace
