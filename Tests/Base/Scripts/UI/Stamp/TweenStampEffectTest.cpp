/*
 * Plays the stamp effect through its stages: the stamp drops while the backdrop darkens, the
 * effect waits for a tap or the back key, then all of it fades out and the root is hidden. The
 * fixture builds the node tree by hand and connects the parts. The tests move the clock in
 * fractions of a second and look at the state between stages.
 */
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

class TweenStampEffectTest : public TweenTest::FrameClockTest {
protected:
    void SetUp() override {
        Node::Create("EventSystem")->AddComponent<Platform::EventSystem>();
        root->AddComponent<Platform::RectTransform>();
        effect = root->AddComponent<TweenStampEffect>();
        effectGroup = root->AddComponent<Platform::CanvasGroup>();
        Node* back = Node::Create("Backdrop", root);
        // Two groups are kept apart: this one darkens the backdrop alone, while the one on the
        // root fades the whole effect at the end.
        backdrop = back->AddComponent<Platform::CanvasGroup>();
        effect->m_tweenFade = back->AddComponent<TweenStampFade>();
        effect->m_tweenFade->m_canvasGroup = backdrop;
        stamp = Node::Create("Stamp", root);
        effect->m_tweenCenter = stamp->AddComponent<TweenStampCenter>();
        effect->m_tweenFadeOut = root->AddComponent<TweenStampFadeOut>();
        effect->m_tweenFadeOut->m_canvasGroup = effectGroup;
        Node* buttonNode = Node::Create("Close", root);
        buttonNode->AddComponent<Platform::RectTransform>();
        image = buttonNode->AddComponent<Platform::UI::Image>();
        // Starts without taking touches, the same state the button must return to after the tap.
        image->SetRaycastTarget(false);
        button = buttonNode->AddComponent<ButtonEvent>();
        effect->m_button = root->AddComponent<TweenStampButton>();
        effect->m_button->m_button = button;
    }

    Node* root = Node::Create("StampEffect");
    TweenStampEffect* effect = nullptr;
    Platform::CanvasGroup* effectGroup = nullptr;
    Platform::CanvasGroup* backdrop = nullptr;
    Node* stamp = nullptr;
    Platform::UI::Image* image = nullptr;
    ButtonEvent* button = nullptr;
};

TEST_F(TweenStampEffectTest, DropsWaitsForATapThenFadesOutAndHides) {
    auto task = effect->PlayAsync();
    EXPECT_TRUE(root->ActiveSelf());
    // The start height is in place as soon as PlayAsync returns, before a frame is stepped.
    EXPECT_FLOAT_EQ(stamp->LocalPosition().y, 1080);
    StepSeconds(0.1);
    EXPECT_FALSE(button->Click()) << "no tap is taken during the drop";
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    // 0.4 s in total, by which time the drop is over, the backdrop stands at 0.5 and the back key
    // has its entry.
    StepSeconds(0.3);
    EXPECT_NEAR(stamp->LocalPosition().y, 0, 1e-3);
    EXPECT_NEAR(backdrop->alpha(), 0.5f, 1e-3);
    EXPECT_EQ(AndroidBackKey::Count(), 1);
    StepSeconds(2.0);
    EXPECT_EQ(task.Status(), TaskStatus::Pending) << "waits for the child";
    EXPECT_TRUE(button->Click());
    // The tap removes the back key entry and stops further touches before the fade-out begins, so
    // the effect can't be closed twice.
    EXPECT_EQ(AndroidBackKey::Count(), 0);
    EXPECT_FALSE(image->raycastTarget());
    StepSeconds(0.1);
    EXPECT_LT(effectGroup->alpha(), 1.0f);
    StepSeconds(0.2);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(root->ActiveSelf());
}

// The back key is pressed once the drop is over, since it has no entry before that. The second
// play must reset what the first one left: backdrop alpha to 0, stamp to 1080 and the faded root
// group to 1.
TEST_F(TweenStampEffectTest, BackClosesItLikeATapAndASecondPlayStartsFromTheTop) {
    auto first = effect->PlayAsync();
    StepSeconds(0.4);
    AndroidBackKey::IsPressedVirtual() = true;
    // The virtual press takes effect when Update reads it, so the flag has to be set first.
    AndroidBackKey::Update();
    StepSeconds(0.4);
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);

    auto second = effect->PlayAsync();
    EXPECT_FLOAT_EQ(backdrop->alpha(), 0);
    EXPECT_FLOAT_EQ(stamp->LocalPosition().y, 1080);
    EXPECT_FLOAT_EQ(effectGroup->alpha(), 1);
    (void)second;
}

// Destroying the root in mid-drop has to end the task as cancelled, so whoever awaits it isn't
// left waiting and doesn't take it for a finished play.
TEST_F(TweenStampEffectTest, LeavingDuringTheDropCancels) {
    auto task = effect->PlayAsync();
    StepSeconds(0.1);
    Platform::Destroy(root);
    // Gives the destruction two frames to reach the running task before its status is read.
    engine.Step(2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace MyProject
