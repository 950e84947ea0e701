/*
 * Tests a switch whose knob slides and whose background fades when its value changes. The fixture
 * builds it from a JSON template, keeps pointers to the knob and background, and counts the change
 * notifications. Setup places the switch at once, whereas a tap or SetupAndPlay starts an
 * animation that moves on as the test steps frames. The tests read position, colour, value and
 * count together, because the value flips at once while the picture follows later.
 */
#include "Base/Scripts/UI/Toggle/SlideToggle.h"
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// The knob stands at x -40 for off, and the distance of 40 taken from it puts on at +40. With
// black for off and white for on, the red channel alone tells how far the fade has come. The knob
// takes no raycasts, so a tap on it reaches the switch.
constexpr const char* kSwitch = R"({"name": "Switch", "components": [
    {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [0, 0], "m_pivot": [0, 0], "m_sizeDelta": [160, 96]},
    {"type": "Image", "m_color": "#C8C8C8"},
    {"type": "SlideToggle", "m_backgroundImage": {"node": ""}, "m_handle": {"node": "Knob"},
     "m_backgroundColorOff": [0, 0, 0, 1], "m_backgroundColorOn": [1, 1, 1, 1]}],
  "children": [{"name": "Knob", "components": [{"type": "RectTransform", "m_sizeDelta": [80, 80], "m_anchoredPosition": [-40, 0]},
      {"type": "Image", "m_raycastTarget": false}]}]})";

class SlideToggleTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        auto t = Platform::Template::Parse(kSwitch, "switch");
        toggle = Platform::Instantiate(*t, canvas)->GetComponent<SlideToggle>();
        knob = toggle->GetNode()->Find("Knob")->Rect();
        background = toggle->GetNode()->GetComponent<Platform::UI::Image>();
        toggle->OnChange() = [this] { ++changes; };
        Step();
    }
    SlideToggle* toggle = nullptr;
    Platform::RectTransform* knob = nullptr;
    Platform::UI::Image* background = nullptr;
    int changes = 0;
};

TEST_F(SlideToggleTest, DistanceComesFromTheTemplateKnob) {
    EXPECT_FLOAT_EQ(toggle->Distance(), 40.0f);
    toggle->Setup(true);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 40.0f);
    EXPECT_EQ(background->color().r, 1.0f);
    EXPECT_EQ(changes, 0) << "Setup is silent";
}

TEST_F(SlideToggleTest, TapFlipsNotifiesOnceAndSlidesFasterThanItFades) {
    Platform::UITestInput::Tap("Switch");
    Step();
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(changes, 1);
    Step(10);  // 11 frames, about 0.18 s
    // The knob must be within half a unit of its end while red is still below 0.99. Twelve more
    // frames, 23 in all or about 0.38 s, finish the fade.
    EXPECT_NEAR(knob->anchoredPosition().x, 40.0f, 0.5f);
    EXPECT_LT(background->color().r, 0.99f) << "the colour is still fading";
    Step(12);
    EXPECT_FLOAT_EQ(background->color().r, 1.0f);
}

TEST_F(SlideToggleTest, SecondQuickTapCompletesTheFirstAndAnimatesBack) {
    Platform::UITestInput::Tap("Switch");
    Step(3);
    Platform::PointerEventData tap(nullptr);
    // No frame is stepped between this call and the checks, so x 40 is the end of the first slide
    // and not a point on the way back. The value and the count change within the same call.
    toggle->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 40.0f) << "the first animation jumps to its end";
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(changes, 2);
    Step(30);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, -40.0f);
    EXPECT_FLOAT_EQ(background->color().r, 0.0f);
}

TEST_F(SlideToggleTest, SetupStopsARunningAnimationWhereItIs) {
    toggle->SetupAndPlay(true);
    Step(3);
    // Three frames in, the knob is moving towards 40. An animation left running would carry knob
    // and colour to the on state during the next 30 frames.
    toggle->Setup(false);
    Step(30);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, -40.0f);
    EXPECT_FLOAT_EQ(background->color().r, 0.0f);
}

TEST_F(SlideToggleTest, DraggingOverTheSwitchDoesNotFlipIt) {
    Platform::PointerEventData drag(nullptr);
    // A click that carries the dragging flag is ignored as a whole: no flip and no notification.
    drag.dragging = true;
    toggle->OnPointerClick(drag);
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace MyProject
