/*
 * Checks the small navigation widgets one by one: the year and month panel, the page dot, two
 * scale tweens, and the back and close buttons. Composite widgets are instantiated from inline
 * JSON templates whose node references bind fields to children, while the others are added to
 * plain rectangles under the test canvas. Frames are stepped by hand at 60 to the second, so frame
 * counts in the tween tests stand for exact times.
 */
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Navigation/Dot.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/Navigation/YearMonthPanel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

using NavigationTest = Testing::UITestCanvas;

TEST_F(NavigationTest, YearMonthPanelColoursTheMonthAndRejectsOthersAfterTheYear) {
    auto t = Platform::Template::Parse(R"({"name": "Calendar", "components": [{"type": "RectTransform"},
        {"type": "YearMonthPanel", "m_yearText": {"node": "Year"}, "m_monthText": {"node": "Month"}}],
      "children": [{"name": "Year", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                   {"name": "Month", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})", "calendar");
    Platform::Node* root = Platform::Instantiate(*t, canvas);
    auto* panel = root->GetComponent<YearMonthPanel>();
    auto* year = root->Find("Year")->GetComponent<Platform::Text>();
    auto* month = root->Find("Month")->GetComponent<Platform::Text>();
    // December's colour is expected as the bytes 7D, C9, 3F. They are divided by 255 because the
    // colour channels are floats from 0 to 1.
    panel->Setup(2024, 12);
    EXPECT_EQ(year->text(), "2024");
    EXPECT_EQ(month->text(), "12");
    EXPECT_NEAR(month->GetColor().r, 0x7D / 255.0f, 1e-3f);
    EXPECT_NEAR(month->GetColor().g, 0xC9 / 255.0f, 1e-3f);
    EXPECT_NEAR(month->GetColor().b, 0x3F / 255.0f, 1e-3f);
    EXPECT_NEAR(YearMonthPanel::MonthColor(1).r, 0xEB / 255.0f, 1e-3f);
    // Months run from 1 to 12. Setup has already written the year when it rejects the month, so a
    // failed call leaves the panel half updated, here with 2025 beside the old 12.
    EXPECT_THROW(panel->Setup(2025, 13), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(year->text(), "2025") << "the year is written first";
    EXPECT_EQ(month->text(), "12");
    EXPECT_THROW(panel->Setup(2025, 0), Platform::ArgumentOutOfRangeException);
}

TEST_F(NavigationTest, DotShowsOneOfItsTwoPictures) {
    auto t = Platform::Template::Parse(R"({"name": "Dot", "components": [{"type": "RectTransform"},
        {"type": "Dot", "m_onImage": {"node": "On"}, "m_offImage": {"node": "Off"}}],
      "children": [{"name": "On", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Off", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})", "dot");
    Platform::Node* root = Platform::Instantiate(*t, canvas);
    // Both states go through the same instance, so the second pass also proves that the picture
    // shown before is switched off again.
    for (bool on : {true, false}) {
        root->GetComponent<Dot>()->Setup(on);
        EXPECT_EQ(root->Find("On")->GetComponent<Platform::UI::Image>()->Enabled(), on);
        EXPECT_EQ(root->Find("Off")->GetComponent<Platform::UI::Image>()->Enabled(), !on);
    }
}

TEST_F(NavigationTest, NumberPulseGrowsInHalfASecondAndStopsAtATurningPoint) {
    Platform::Node* node = MakeRect("Number", {0, 0}, {96, 96});
    auto* pulse = node->AddComponent<TweenNumberScaleLoop>();
    pulse->Setup(true);
    Step(30);
    EXPECT_NEAR(node->LocalScale().x, 1.1f, 0.01f);
    Step(30);
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 0.01f) << "and back in another half second";
    // Ten frames into the next growth. Stop leaves the scale where it is, and the 25 frames
    // stepped afterwards cover the 20 that remain of this half second, after which the pulse is
    // idle at exactly 1.
    Step(10);
    pulse->Stop();
    EXPECT_GT(node->LocalScale().x, 1.0f) << "the current step runs on";
    Step(25);
    EXPECT_FALSE(pulse->IsPlaying());
    EXPECT_EQ(node->LocalScale().x, 1.0f);

    pulse->Setup(true);
    Step(10);
    // Unlike Stop, Stop2 puts the scale back to 1 and ends the pulse within the call, which is why
    // no frame is stepped before the checks.
    pulse->Stop2();
    EXPECT_EQ(node->LocalScale().x, 1.0f);
    EXPECT_FALSE(pulse->IsPlaying());
    Platform::Time::SetTimeScale(0.0f);
    pulse->Setup(true);
    Step(15);
    EXPECT_GT(node->LocalScale().x, 1.0f) << "unscaled time keeps it moving";
}

TEST_F(NavigationTest, ScaleInWaitsAtZeroThenGrowsWithAnOvershoot) {
    Platform::Node* node = MakeRect("Cell", {0, 0}, {96, 96});
    auto* player = node->AddComponent<TweenScaleInPlayer>();
    // Play sets the scale to zero itself, before a frame has run, so the cell does not flash at
    // full size during the delay.
    player->Play();
    EXPECT_EQ(node->LocalScale().x, 0.0f);
    Step(11);
    EXPECT_EQ(node->LocalScale().x, 0.0f) << "still in the delay";
    float peak = 0.0f;
    // Stepped one frame at a time because the overshoot lies between two resting values and a
    // single large step would miss it. The loop ends 31 frames after Play, when the scale has
    // settled at 1.
    for (int i = 0; i < 20; ++i) {
        Step();
        peak = std::max(peak, node->LocalScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "OutBack overshoots";
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.0f);
}

TEST_F(NavigationTest, BackAndCloseButtonsPressOnlyWhenTheyCanBeTapped) {
    for (bool back : {true, false}) {
        Platform::Node* node = MakeRect(back ? "Back" : "Close", {0, 0}, {120, 120});
        auto* image = node->AddComponent<Platform::UI::Image>();
        node->AddComponent<ButtonEvent>();
        // The click callbacks hold a reference to this counter, which lives for one pass of the
        // loop, so a button must not be clicked after its pass is over.
        int clicks = 0;
        // Both buttons are driven through the shared back key interface, so the same checks serve
        // for either type.
        IAndroidBackKeyClickable* clickable = nullptr;
        if (back) {
            auto* b = node->AddComponent<BackButton>();
            b->SetOnClick([&] { ++clicks; });
            clickable = b;
        } else {
            auto* c = node->AddComponent<CloseButton>();
            c->SetOnClick([&] { ++clicks; });
            clickable = c;
        }
        EXPECT_TRUE(clickable->Click());
        EXPECT_EQ(clicks, 1);
        // With the raycast target off the button can't be tapped. Click must then return false and
        // leave the callback alone, which the unchanged count of 1 shows.
        image->SetRaycastTarget(false);
        EXPECT_FALSE(clickable->Click());
        EXPECT_EQ(clicks, 1);
    }
}

}  // namespace
}  // namespace MyProject
