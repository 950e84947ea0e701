/*
 * Drives a two-handled slider through its setters and through scripted pointer input, then
 * compares its values, the raised events and the anchors of the fill and handles with worked-out
 * numbers. SetUp builds the scene in an engine without a window and records every onValueChanged
 * call in events; the tests that read the list clear it first. Pointer actions are queued with a
 * frame offset and take effect only as the engine steps, so a drag test queues the gesture, steps
 * past its last offset and then reads the slider.
 */
#include <tuple>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/UI/RangeSlider.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

// A track from x 100 to 300 (limits 0 to 100: two pixels a unit) with a handle 10 pixels wide at each value.
class RangeSliderTest : public UIEngine {
protected:
    void SetUp() override {
        UIEngine::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        UI::Image* track = MakeImage("Track", canvas->GetNode(), 100, 100, 200, 20);
        slider = track->GetNode()->AddComponent<RangeSlider>();
        const auto child = [&](const char* name, float width) {
            Node* node = Node::Create(name, track->GetNode());
            RectTransform* rect = node->AddComponent<RectTransform>();
            rect->SetSizeDelta({width, 0});
            node->AddComponent<UI::Image>();
            return rect;
        };
        slider->SetFillRect(child("Fill", 0));
        slider->SetLowerHandleRect(child("Lower", 10));
        slider->SetUpperHandleRect(child("Upper", 10));
        // The limit goes in before the values, because values are clamped to the limits when they
        // are set.
        slider->SetUpperLimit(100);
        slider->SetValuesWithoutNotify(20, 60);
        // Added last, so events holds nothing raised by the set-up calls above.
        slider->onValueChanged().AddListener([this](float lower, float upper) { events.emplace_back(lower, upper); });
    }
    // The y of 110 is the middle of the track's height (100 to 120); a value of 60 lands at x 100
    // + 60 * 2 = 220.
    static glm::vec2 At(float value) { return {100 + value * 2, 110}; }
    RangeSlider* slider = nullptr;
    std::vector<std::pair<float, float>> events;
};

TEST_F(RangeSliderTest, SetsClampToTheLimitsAndToEachOther) {
    struct Case {
        const char* what;
        float lower, upper;
        bool notify;
        float wantLower, wantUpper;
        int wantEvents;
    };
    const Case cases[] = {
        {"quiet set", 30, 70, false, 30, 70, 0},
        {"noticed set", 10, 90, true, 10, 90, 1},
        {"same values raise nothing", 20, 60, true, 20, 60, 0},
        {"past the limits", -5, 140, true, 0, 100, 1},
        {"lower above upper stops at it", 80, 50, true, 50, 50, 1},
    };
    for (const Case& c : cases) {
        // Every row starts from 20 and 60 again. Otherwise the row with the same values would be
        // measured against the 10 and 90 of the row before it and would raise an event.
        slider->SetValuesWithoutNotify(20, 60);
        events.clear();
        if (c.notify) {
            slider->SetValues(c.lower, c.upper);
        } else {
            slider->SetValuesWithoutNotify(c.lower, c.upper);
        }
        EXPECT_FLOAT_EQ(slider->lowerValue(), c.wantLower) << c.what;
        EXPECT_FLOAT_EQ(slider->upperValue(), c.wantUpper) << c.what;
        // A wrong count ends the test here, since events[0] below needs an element.
        ASSERT_EQ(static_cast<int>(events.size()), c.wantEvents) << c.what;
        if (c.wantEvents) {
            EXPECT_EQ(events[0], std::make_pair(c.wantLower, c.wantUpper)) << c.what << ": one event with both values";
        }
        // Anchors are fractions of the track: values 30 and 70 on limits 0 to 100 put the fill
        // between 0.3 and 0.7.
        EXPECT_FLOAT_EQ(slider->fillRect()->anchorMin().x, c.wantLower / 100) << c.what;
        EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, c.wantUpper / 100) << c.what;
        EXPECT_FLOAT_EQ(slider->upperHandleRect()->anchorMin().x, c.wantUpper / 100) << c.what;
    }
    // The last row left both values at 50, so both lie above the new limit. The 45 set afterwards
    // exceeds the limit and the upper value alike, as both are 40.
    slider->SetUpperLimit(40);
    EXPECT_FLOAT_EQ(slider->upperValue(), 40) << "a smaller upper limit pulls the values in";
    slider->SetLowerValueWithoutNotify(45);
    EXPECT_FLOAT_EQ(slider->lowerValue(), 40);
}

TEST_F(RangeSliderTest, DragsMoveTheEndThePressChose) {
    struct Case {
        const char* what;
        float from, to;
        float wantLower, wantUpper;
    };
    // The press at 50 is 10 away from the upper value and 30 from the lower, so the upper end
    // takes it.
    const Case cases[] = {
        {"upper handle dragged right", 60, 85, 20, 85},
        {"upper handle dragged onto the lower stops there", 60, 5, 20, 20},
        {"lower handle dragged left", 20, 3, 3, 60},
        {"lower handle dragged past the upper stops at it", 20, 95, 60, 60},
        {"off the handles the nearer end jumps to the press", 50, 50, 20, 50},
        {"left of both the lower end jumps", 8, 8, 8, 60},
        {"past the track the value stays at the limit", 60, 130, 20, 100},
    };
    for (const Case& c : cases) {
        slider->SetValuesWithoutNotify(20, 60);
        events.clear();
        UITestInput::Press(At(c.from), 0, 0);
        // The halfway move splits the drag over two frames; from 60 to 5 it stands at 32.5, still
        // above the lower value, and only the last move goes past it.
        UITestInput::MoveTo(At((c.from + c.to) / 2), 0, 1);
        UITestInput::MoveTo(At(c.to), 0, 2);
        UITestInput::Release(At(c.to), 0, 3);
        // Offsets 0 to 3 need four steps; the fifth is one to spare.
        engine().Step(5);
        EXPECT_NEAR(slider->lowerValue(), c.wantLower, 1e-3) << c.what;
        EXPECT_NEAR(slider->upperValue(), c.wantUpper, 1e-3) << c.what;
        // A drag may raise several events, so only the last must carry the final pair, and back()
        // needs at least one.
        ASSERT_FALSE(events.empty()) << c.what;
        EXPECT_NEAR(events.back().first, c.wantLower, 1e-3) << c.what;
        EXPECT_NEAR(events.back().second, c.wantUpper, 1e-3) << c.what;
    }
}

TEST_F(RangeSliderTest, HandlesOnOneMarkGoBySideOfThePress) {
    // Both handles cover x 175 to 185 and the presses land at 176 and 184, on the two at once. The
    // grabbed handle keeps its distance to the pointer: pressed at 38 and moved to 28, the lower
    // value drops by 10 from 40 to 30, not to 28.
    for (const auto& [offset, wantLower, wantUpper] : {std::tuple{-2.0f, 30.0f, 40.0f}, std::tuple{2.0f, 40.0f, 50.0f}}) {
        slider->SetValuesWithoutNotify(40, 40);
        UITestInput::Press(At(40 + offset), 0, 0);
        UITestInput::MoveTo(At(40 + offset + (offset < 0 ? -10 : 10)), 0, 1);
        UITestInput::Release(At(40 + offset + (offset < 0 ? -10 : 10)), 0, 2);
        engine().Step(4);
        EXPECT_NEAR(slider->lowerValue(), wantLower, 1e-3) << "pressed at " << offset;
        EXPECT_NEAR(slider->upperValue(), wantUpper, 1e-3) << "pressed at " << offset;
    }
}

TEST_F(RangeSliderTest, TakesNoDragWhenNotInteractableOrDisabled) {
    for (bool disable : {false, true}) {
        slider->SetValuesWithoutNotify(20, 60);
        // The first pass stops interaction on an enabled slider, the second disables an
        // interactable one, so each state has to block the drag alone.
        slider->SetInteractable(disable);
        slider->SetEnabled(!disable);
        events.clear();
        UITestInput::Press(At(60), 0, 0);
        UITestInput::MoveTo(At(90), 0, 1);
        UITestInput::Release(At(90), 0, 2);
        engine().Step(4);
        EXPECT_TRUE(events.empty()) << (disable ? "disabled" : "not interactable");
        EXPECT_FLOAT_EQ(slider->upperValue(), 60);
        slider->SetInteractable(true);
        slider->SetEnabled(true);
    }
}

}  // namespace
}  // namespace UITest
