/*
 * Moves the shipped header's progress bar from task to task and reads the alpha and scale of its
 * dots and numbers after each change. The fixture builds a fresh header for each test and finds
 * the loop component in it. Ready hides the bar, Play() shows it at the first task, Play(count)
 * changes the state without showing it, and Step lets the started tweens run. Values read straight
 * after a Play are its starting values; those read after a Step are where the tweens have got to.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Header/WorkHeaderProgressBar.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using State = TweenProgressBarLoopState;

// The shipped header, its progress bar's state object looked at dot by dot.
class ProgressBarTest : public ::testing::Test {
protected:
    ProgressBarTest() {
        header = screen.Instantiate("Work/Shell/WorkHeader", screen.canvas);
        // The bar's object is inactive until the entrance or Play() shows it, so the search has to
        // reach hidden children too.
        loop = header->GetComponentInChildren<TweenProgressBarLoop>(true);
    }
    float DotAlpha(int i) { return Find("Dot", i)->GetComponent<Platform::UI::Image>()->color().a; }
    float NumberAlpha(int i) { return Find("Number", i)->GetComponent<Platform::UI::Image>()->color().a; }
    float NumberScale(int i) { return Find("Number", i)->LocalScale().x; }
    float DotScale(int i) { return Find("Dot", i)->LocalScale().x; }
    // Children are numbered from 1 and found by joined name: "Dot" with 3 gives "Dot3".
    Node* Find(const char* kind, int i) { return loop->GetNode()->Find(std::string(kind) + std::to_string(i)); }

    DialogTest::DialogScreen screen;
    Node* header = nullptr;
    TweenProgressBarLoop* loop = nullptr;
};

TEST_F(ProgressBarTest, EachAnswerLightsTheDoneDotsBlinksTheNextAndSwapsTheNumber) {
    ASSERT_NE(loop, nullptr);
    loop->Play();
    screen.Step(2);
    // Count 6 is the state after the fifth answer. There is no sixth dot or number, so the checks
    // on the next one are skipped, while dot 5 (count - 1) must still finish its pulse.
    for (int count = 2; count <= 6; ++count) {
        SCOPED_TRACE("count " + std::to_string(count));
        loop->Play(count);
        for (int i = 1; i <= 5; ++i) {
            // At count 4, dot 3 is COMPLETE and dots 1 and 2 are COMPLETED, so all three are lit
            // at once; dot 4 (NEXT) and dot 5 (INVISIBLE) start dark.
            const State state = TweenProgressBarLoopStateUtils::GetState(i, count);
            const bool lit = state == State::COMPLETE || state == State::COMPLETED;
            EXPECT_EQ(DotAlpha(i), lit ? 1.0f : 0.0f) << "dot " << i;
        }
        if (count <= 5) {
            EXPECT_EQ(NumberAlpha(count - 1), 1.0f) << "the answered number shrinks away visibly";
            EXPECT_EQ(NumberAlpha(count), 1.0f);
            EXPECT_EQ(NumberScale(count), 0.0f) << "the new number waits to grow in";
        }
        screen.Step(36);  // 0.6 s: the pulse, the shrink and the growth are over
        EXPECT_NEAR(DotScale(count - 1), 1.0f, 1e-3f) << "the pulse goes out and back";
        if (count <= 5) {
            EXPECT_NEAR(NumberScale(count - 1), 0.0f, 1e-3f);
            EXPECT_NEAR(NumberScale(count), 1.0f, 1e-3f);
            EXPECT_GT(DotAlpha(count), 0.05f) << "the next dot blinks after its delay";
        }
    }
    // After the fifth answer the numbers stay as the fifth task left them.
    EXPECT_NEAR(NumberScale(5), 1.0f, 1e-3f);
    EXPECT_EQ(NumberAlpha(5), 1.0f);
    // Number 4 is left out because it went away by scale in the step to task 5; the line after
    // this loop checks that instead.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(NumberAlpha(i), 0.0f) << i;
    EXPECT_NEAR(NumberScale(4), 0.0f, 1e-3f) << "the fourth number shrank away";
}

TEST_F(ProgressBarTest, PlayAndPlayOneShowTheSameFirstTaskButOnlyPlayShowsTheObject) {
    loop->Ready();
    EXPECT_FALSE(loop->GetNode()->ActiveSelf());
    loop->Play(1);
    EXPECT_FALSE(loop->GetNode()->ActiveSelf()) << "a state change does not show a hidden bar";
    // Taken while the bar is hidden and compared after Play() with no frame between, so both calls
    // must set the same values themselves.
    const std::vector<float> byCount = {DotAlpha(1), NumberAlpha(1), DotAlpha(2), NumberAlpha(2)};
    loop->Play();
    EXPECT_TRUE(loop->GetNode()->ActiveSelf());
    EXPECT_EQ(byCount, (std::vector<float>{DotAlpha(1), NumberAlpha(1), DotAlpha(2), NumberAlpha(2)}));
    EXPECT_EQ(DotAlpha(1), 0.0f) << "dot 1 blinks from dark";
    EXPECT_EQ(NumberAlpha(1), 1.0f);
    // At 36 frames for 0.6 s, these 20 frames are about 0.33 s; the 40 that follow bring the total
    // to 1 s, when the blink must be visible.
    screen.Step(20);
    EXPECT_EQ(DotAlpha(1), 0.0f) << "within the fade delay";
    screen.Step(40);
    EXPECT_GT(DotAlpha(1), 0.3f);
}

TEST_F(ProgressBarTest, TheEntranceHandsOverToTheFirstTaskState) {
    auto* bar = header->GetComponent<WorkHeaderProgressBar>();
    // "In" sits beside the loop's node under the same parent. The entrance has to hide it as it
    // shows the loop, or both would be drawn together.
    Node* in = loop->GetNode()->Parent()->Find("In");
    EXPECT_FALSE(loop->GetNode()->ActiveSelf()) << "nothing shows before the entrance";
    bar->PlayIn();
    screen.Step(120);
    EXPECT_FALSE(in->ActiveSelf());
    EXPECT_TRUE(loop->GetNode()->ActiveSelf());
    EXPECT_EQ(NumberAlpha(1), 1.0f);
    EXPECT_EQ(NumberAlpha(2), 0.0f);
}

}  // namespace
}  // namespace MyProject
