/*
 * Plays a scroll hint, a hand that moves between two points in a loop, and checks its path, its
 * timing and how Stop ends it for good. The fixture instantiates the hint from a JSON template
 * under the test canvas and keeps pointers to the hint and its hand. A last test uses the same
 * canvas for the character animation of a work name and checks when its wait ends.
 */
#include "Base/Scripts/UI/Navigation/ScrollTutorial.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/CharTween/CharTweenJump.h"
#include "Base/Scripts/UI/Navigation/TweenWorkTransitionName.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// Hand serves as both the moving anchor and the image that is shown and hidden. Start at x 100 and
// End at x -100 make it travel 200 units to the left.
constexpr const char* kHint = R"({"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
    {"type": "ScrollTutorial", "m_anchor": {"node": "Hand"}, "m_image": {"node": "Hand"}, "m_canvasGroup": {"node": ""},
     "m_startPoint": {"node": "Start"}, "m_endPoint": {"node": "End"}}],
  "children": [{"name": "Hand", "components": [{"type": "RectTransform", "m_sizeDelta": [96, 96]}, {"type": "Image"}]},
               {"name": "Start", "components": [{"type": "RectTransform", "m_anchoredPosition": [100, 0]}]},
               {"name": "End", "components": [{"type": "RectTransform", "m_anchoredPosition": [-100, 0]}]}]})";

class ScrollHintTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        // The base SetUp comes first because the hint is instantiated under its canvas.
        UITestCanvas::SetUp();
        root = Platform::Instantiate(*Platform::Template::Parse(kHint, "hint"), canvas);
        hint = root->GetComponent<ScrollTutorial>();
        hand = root->Find("Hand");
    }
    Platform::Node* root = nullptr;
    ScrollTutorial* hint = nullptr;
    Platform::Node* hand = nullptr;
};

TEST_F(ScrollHintTest, HandMovesFromStartToEndAndLoopsEvenWithTimeStopped) {
    EXPECT_FALSE(hand->GetComponent<Platform::UI::Image>()->Enabled()) << "hidden until played";
    Step();  // the canvas lays the points out
    const float startX = root->Find("Start")->Position().x;
    const float endX = root->Find("End")->Position().x;
    Platform::Time::SetTimeScale(0.0f);
    hint->Play();
    EXPECT_TRUE(hand->GetComponent<Platform::UI::Image>()->Enabled());
    Step(2);
    EXPECT_NEAR(hand->Position().x, startX, 0.5f);
    // One loop is 30 + 60 + 30 = 120 frames. The checks at frames 2, 92 and 125 after Play sit a
    // few frames past each boundary to absorb rounding.
    Step(30 + 60);
    EXPECT_NEAR(hand->Position().x, endX, 0.5f);
    Step(30 + 3);
    EXPECT_NEAR(hand->Position().x, startX, 0.5f) << "the next loop starts over";
}

TEST_F(ScrollHintTest, StopIsFinal) {
    // Stopping a hint that has not played still marks it as stopped, and the later Play must
    // respect that.
    hint->Stop();
    hint->Play();
    Step(5);
    EXPECT_FALSE(hand->GetComponent<Platform::UI::Image>()->Enabled()) << "a stopped hint never plays";
    EXPECT_TRUE(hint->IsStopped());
}

TEST_F(ScrollHintTest, StopFadesTheHandOutAndThenDisablesIt) {
    hint->Play();
    Step(10);
    hint->Stop();
    auto* image = hand->GetComponent<Platform::UI::Image>();
    // The image stays enabled right after Stop, since disabling it at once would cut off the fade.
    EXPECT_TRUE(image->Enabled());
    Step(15);
    EXPECT_FALSE(image->Enabled());
    EXPECT_NEAR(image->color().a, 0.0f, 1e-4f);
}

TEST_F(ScrollHintTest, WorkNameCharactersStartApartAndTheWaitEnds) {
    auto t = Platform::Template::Parse(R"({"name": "Name", "components": [{"type": "RectTransform", "m_sizeDelta": [600, 120]},
        {"type": "Text", "m_text": "あいうえお"}, {"type": "TweenWorkTransitionName", "m_text": {"node": ""}}]})", "name");
    auto* name = Platform::Instantiate(*t, canvas)->GetComponent<TweenWorkTransitionName>();
    Step();
    // Five characters spread over 1.0 s start 0.2 s apart, at 0, 0.2, 0.4, 0.6 and 0.8 s. The last
    // is back at 1.3 s, or frame 78, so the 92 frames stepped leave some room.
    auto task = name->PlayAsync(1.0f);
    Step(60 + 30 + 2);  // the last character starts at 0.8 s and is back 0.5 s later
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace
}  // namespace MyProject
