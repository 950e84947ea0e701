/*
 * Checks how a dialog's open and close animation moves the window, fades window and backdrop, and
 * blocks taps while it runs. The fixture builds the dialog under a DialogScreen, and each test
 * starts an animation and advances it frame by frame through that screen. The async forms return a
 * task whose status tells whether the animation finished or was cancelled, while the Complete
 * forms reach the end state at once. TapBlocker is shared static state, so nearly every path also
 * checks that the block is released.
 */
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimationSetting.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;

// A dialog built in code: root with the animation, a backdrop and a window holding one button.
class DialogAnimationTest : public ::testing::Test {
protected:
    // Relies on the screen member, which is constructed earlier and already holds the dialog
    // parent. It may be called again within a test to build a fresh dialog on the same screen,
    // since it reassigns each node pointer.
    void SetUp() override {
        root = Node::Create("Dialog", screen.dialogParent->GetNode());
        Stretch(root);
        fade = Node::Create("Fade", root);
        Stretch(fade);
        fade->AddComponent<Platform::UI::Image>();
        window = Node::Create("Window", root);
        window->AddComponent<Platform::RectTransform>()->SetSizeDelta({600, 400});
        Node* buttonNode = Node::Create("Button", window);
        buttonNode->AddComponent<Platform::RectTransform>()->SetSizeDelta({200, 100});
        buttonNode->AddComponent<Platform::UI::Image>();
        button = buttonNode->AddComponent<ButtonEvent>();
        button->SetOnClick([this] { ++clicks; });
        animation = root->AddComponent<DialogAnimation>();
        animation->SetTargets(window->Rect(), fade->Rect());
    }
    // Anchors on opposite corners with a zero size delta make the rect exactly as large as its
    // parent, whatever that size is.
    static void Stretch(Node* n) {
        auto* rt = n->AddComponent<Platform::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
    }
    // SetUp adds no CanvasGroup, so this and FadeAlpha can be used only once the animation has put
    // one on its targets.
    float WindowAlpha() const { return window->GetComponent<Platform::CanvasGroup>()->alpha(); }
    float FadeAlpha() const { return fade->GetComponent<Platform::CanvasGroup>()->alpha(); }
    float WindowY() const { return window->LocalPosition().y; }

    DialogTest::DialogScreen screen;
    Node* root = nullptr;
    Node* fade = nullptr;
    Node* window = nullptr;
    ButtonEvent* button = nullptr;
    DialogAnimation* animation = nullptr;
    int clicks = 0;
};

TEST_F(DialogAnimationTest, IsHiddenFromCreationUntilOpened) {
    EXPECT_FALSE(root->ActiveSelf());
    screen.Step(3);
    EXPECT_FALSE(root->ActiveSelf());
    animation->Open();
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(DialogAnimationTest, OpenDropsTheWindowToZeroAndFadesInWhileBlockingTaps) {
    // An arbitrary height, to show that opening sets its own start position instead of moving on
    // from where the window stands.
    window->SetLocalPosition({0, 100, 0});
    auto task = animation->OpenAsync();
    EXPECT_FLOAT_EQ(WindowY(), DialogAnimationSetting::IN_MOVE_FROM);
    EXPECT_FLOAT_EQ(WindowAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    EXPECT_TRUE(TapBlocker::IsBlock());
    // Six frames are half of the twelve the animation takes, so position and alpha must lie
    // strictly between their end values.
    screen.Step(6);
    EXPECT_GT(WindowY(), 0.0f);
    EXPECT_LT(WindowY(), DialogAnimationSetting::IN_MOVE_FROM);
    EXPECT_GT(WindowAlpha(), 0.0f);
    EXPECT_LT(WindowAlpha(), 1.0f);
    // Adds the six frames already stepped, so the total covers the whole animation; 11 to 13
    // frames pass.
    const int frames = screen.StepUntilDone(task) + 6;
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_NEAR(frames, 12, 1);  // 0.2 s at 60 frames per second
    EXPECT_FLOAT_EQ(WindowY(), 0.0f);
    EXPECT_FLOAT_EQ(WindowAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(DialogAnimationTest, TapsDuringTheOpenAreDroppedAndActAfterwards) {
    animation->Open();
    // Tap also steps one frame, far fewer than the opening needs, so the block still holds. Settle
    // then runs 20 frames, past the end, and the same tap counts.
    screen.Tap(button->GetNode());
    EXPECT_EQ(clicks, 0);
    screen.Settle();
    screen.Tap(button->GetNode());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogAnimationTest, CloseFadesOutThenHidesAndReleasesTheBlock) {
    // Starts from a fully shown dialog without a tween, so the alpha below 1 seen later comes from
    // the close alone.
    animation->CompleteOpen();
    auto task = animation->CloseAsync();
    EXPECT_TRUE(TapBlocker::IsBlock());
    screen.Step(3);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_LT(WindowAlpha(), 1.0f);
    screen.StepUntilDone(task);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(WindowAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(DialogAnimationTest, CompleteFormsFinishInTheSameFrame) {
    window->SetLocalPosition({0, 55, 0});
    animation->CompleteOpen();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(WindowY(), 0.0f);
    EXPECT_FLOAT_EQ(WindowAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f);
    // Compares the count and not just IsBlock, so that a surplus release would show as well as a
    // leftover block.
    EXPECT_EQ(TapBlocker::BlockCount(), 0);

    animation->CompleteClose();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(TapBlocker::BlockCount(), 0);
}

TEST_F(DialogAnimationTest, ASecondOpenCompletesTheFirstThenRestarts) {
    auto first = animation->OpenAsync();
    // Four of about twelve frames leave the first opening unfinished when the second one starts.
    screen.Step(4);
    auto second = animation->OpenAsync();
    EXPECT_EQ(first.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(WindowY(), DialogAnimationSetting::IN_MOVE_FROM);
    EXPECT_FLOAT_EQ(WindowAlpha(), 0.0f);
    // One block, not two: the first opening gave its block back before or as the second took its
    // own.
    EXPECT_EQ(TapBlocker::BlockCount(), 1);
    screen.StepUntilDone(second);
    EXPECT_FLOAT_EQ(WindowY(), 0.0f);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(DialogAnimationTest, OpenIfFalseShowsAtOnceWithoutBlockOrTween) {
    window->SetLocalPosition({0, 42, 0});
    auto task = animation->OpenIfAsync(false);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_TRUE(root->ActiveSelf());
    // The window stays at 42, whereas the animated and Complete forms bring it to 0.
    EXPECT_FLOAT_EQ(WindowY(), 42.0f);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(DialogAnimationTest, ClosingANeverOpenedDialogLeavesItHidden) {
    auto task = animation->CloseAsync();
    screen.StepUntilDone(task);
    EXPECT_EQ(task.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(DialogAnimationTest, DestroyingTheDialogMidAnimationCancelsTheWaitAndReleasesTheBlock) {
    // The first pass interrupts an opening, the second a closing.
    for (bool opening : {true, false}) {
        SCOPED_TRACE(opening);
        if (!opening) {
            // The first pass destroyed the dialog, so the node pointers are stale until SetUp
            // builds another one.
            SetUp();
            animation->CompleteOpen();
        }
        auto task = opening ? animation->OpenAsync() : animation->CloseAsync();
        // Two frames leave either animation running, and the two after Destroy give the task time
        // to notice that its dialog is gone.
        screen.Step(2);
        Platform::Destroy(root);
        screen.Step(2);
        EXPECT_EQ(task.Status(), Platform::TaskStatus::Canceled);
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

}  // namespace
}  // namespace MyProject
