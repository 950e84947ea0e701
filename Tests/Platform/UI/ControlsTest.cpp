/*
 * Drives buttons, toggles, sliders, scroll rects and a scrollbar with simulated pointer input and
 * checks their values, events and visuals. The fixtures build on one another: the base supplies an
 * event system and a canvas, and the slider and scroll fixtures add a ready-made control to it.
 * Tests place pointer input first and then step the engine, which is when the controls react to
 * it; setters are mostly checked without a step. Positions are canvas units that match screen
 * pixels, so the expected values follow from the rects given in the setup.
 */
#include <vector>
#include <gtest/gtest.h>
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Scrollbar.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

class Controls : public UIEngine {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the event system and canvas are created in the
        // engine it prepares.
        UIEngine::SetUp();
        es = MakeEventSystem();
        canvas = MakeCanvas();
    }
    // A rect stretched over its parent.
    static RectTransform* Stretch(Node* node) {
        RectTransform* rt = node->Rect() ? node->Rect() : node->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        // A zero size delta between corner anchors makes the rect equal to its parent's. The rect
        // is returned so that a caller can change the size afterwards, as the slider's handle
        // does.
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(Controls, ButtonClicksOnlyWhileInteractable) {
    UI::Image* image = MakeImage("OK", canvas->GetNode(), 100, 100, 100, 50);
    auto* button = image->GetNode()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    UITestInput::Tap("OK");
    engine().Step();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    UITestInput::Tap("OK");
    engine().Step();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    auto* group = canvas->GetNode()->AddComponent<CanvasGroup>();
    // The button's own flag stays true here, so the missing click and the disabled colour can only
    // come from the group.
    group->SetInteractable(false);
    engine().Step(12);  // past the 0.1 s fade
    UITestInput::Tap("OK");
    engine().Step();
    EXPECT_EQ(clicks, 1) << "a group above that is not interactable";
    EXPECT_EQ(image->canvasRendererColor(), button->colors().disabledColor);

    group->SetInteractable(true);
    UITestInput::Tap("OK");
    engine().Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ButtonTintsItsGraphicWhilePressed) {
    UI::Image* image = MakeImage("OK", canvas->GetNode(), 100, 100, 100, 50);
    auto* button = image->GetNode()->AddComponent<Button>();
    // The button was given no graphic, so this checks that it found the image on its own node. The
    // test stops here otherwise, because the colours below are read from that image.
    ASSERT_EQ(button->targetGraphic(), image);
    UITestInput::Press(UITestInput::ScreenPosition(image->GetNode()));
    engine().Step(12);  // past the 0.1 s fade
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->canvasRendererColor(), button->colors().pressedColor);
    EXPECT_EQ(image->color(), Color::White()) << "the tint leaves the graphic's own colour alone";
    UITestInput::Release(UITestInput::ScreenPosition(image->GetNode()));
    engine().Step(12);
    // Releasing does not return the button to its normal state: the press also selected it, and it
    // stays selected.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(image->canvasRendererColor(), button->colors().selectedColor);
}

TEST_F(Controls, ToggleFlipsAndItsGroupKeepsOneOn) {
    auto* group = canvas->GetNode()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // One log per toggle, sized before the listeners are added because each writes to its slot by
    // index. The listeners copy i, which changes as the loop goes on.
    std::vector<std::vector<bool>> events(3);
    for (int i = 0; i < 3; ++i) {
        UI::Image* bg = MakeImage(("T" + std::to_string(i)).c_str(), canvas->GetNode(), 10 + 60.0f * i, 10, 50, 50);
        auto* t = bg->GetNode()->AddComponent<Toggle>();
        t->onValueChanged().AddListener([&events, i](bool on) { events[i].push_back(on); });
        toggles.push_back(t);
    }
    // Alone, a toggle flips back and forth.
    UITestInput::Tap("T0");
    engine().Step();
    UITestInput::Tap("T0");
    engine().Step();
    EXPECT_EQ(events[0], (std::vector<bool>{true, false}));

    // The two taps left T0 off, so all three toggles join the group switched off.
    for (Toggle* t : toggles) t->SetGroup(group);
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events[0].size() == 2) << "without notify";
    // Turning T2 on makes the group switch T0 off; T2 itself reports a single change.
    UITestInput::Tap("T2");
    engine().Step();
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(events[0].back(), false);
    EXPECT_EQ(events[2], (std::vector<bool>{true}));
    // The group may not end up empty.
    UITestInput::Tap("T2");
    engine().Step();
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    UITestInput::Tap("T2");
    engine().Step();
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, ToggleShowsItsCheckmarkOnlyWhileOn) {
    UI::Image* bg = MakeImage("Box", canvas->GetNode(), 10, 10, 50, 50);
    UI::Image* check = MakeImage("Check", bg->GetNode(), 10, 10, 30, 30);
    auto* toggle = bg->GetNode()->AddComponent<Toggle>();
    // Without a fade the checkmark's alpha changes at once, so the checks below need no engine
    // step.
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetGraphic(check);
    EXPECT_EQ(check->canvasRendererColor().a, 0.0f);
    toggle->SetIsOn(true);
    EXPECT_EQ(check->canvasRendererColor().a, 1.0f);
}

// A horizontal slider with the default range of 0 to 1 on a track 200 units wide. Its handle area
// has no inset, so value v lies at x = 100 + 200 v.
class SliderTest : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        UI::Image* bg = MakeImage("Slider", canvas->GetNode(), 100, 100, 200, 20);
        slider = bg->GetNode()->AddComponent<Slider>();
        Node* fillArea = Node::Create("Fill Area", bg->GetNode());
        Stretch(fillArea);
        Node* fill = Node::Create("Fill", fillArea);
        Stretch(fill);
        fill->AddComponent<UI::Image>();
        Node* handleArea = Node::Create("Handle Slide Area", bg->GetNode());
        Stretch(handleArea);
        Node* handle = Node::Create("Handle", handleArea);
        // The width is fixed at 20 while the height follows the track; the slider moves the handle
        // by its horizontal anchors.
        Stretch(handle)->SetSizeDelta({20, 0});
        handle->AddComponent<UI::Image>();
        slider->SetFillRect(fill->Rect());
        slider->SetHandleRect(handle->Rect());
        // Added last, so values holds nothing from the set-up and a test can count events from
        // zero.
        slider->onValueChanged().AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, SetValueWithoutNotifyMovesTheVisualsQuietly) {
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The visuals follow through anchors: the handle sits at the normalized value and the fill
    // ends there.
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.25f);
    // The event carries the clamped 1, not the requested 2, so setting 1 next is no change and
    // adds no entry.
    slider->SetValue(2.0f);
    EXPECT_EQ(values, (std::vector<float>{1.0f})) << "clamped to the range";
    slider->SetValue(1.0f);
    EXPECT_EQ(values.size(), 1u) << "no event without a change";
}

TEST_F(SliderTest, PressAndDragSetTheValue) {
    // The track runs from x 100 to 300.
    UITestInput::Press({150, 110});
    engine().Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    EXPECT_EQ(values.size(), 1u);
    // Drags start at once and report every value they pass.
    UITestInput::MoveTo({154, 110}, 0, 0);
    UITestInput::MoveTo({250, 110}, 0, 1);
    UITestInput::MoveTo({400, 110}, 0, 2);
    UITestInput::Release({400, 110}, 0, 2);
    engine().Step(3);
    EXPECT_NEAR(values[1], 0.27f, 1e-4);
    EXPECT_NEAR(values[2], 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMax().x, 1.0f);
}

TEST_F(SliderTest, WholeNumbersAndDirectionShapeTheValue) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Drops whatever the changes of range, rounding and direction may have reported, leaving only
    // the tap.
    values.clear();
    // x 150 is 0.25 from the left and so 0.75 from the right; 0.75 x 10 = 7.5 rounds to 8. The
    // fill grows from the right over 0.8 of the track, so its left anchor is at 0.2.
    UITestInput::TapAt({150, 110});
    engine().Step();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 8.0f) << "a quarter from the left is three quarters from the right, rounded";
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMin().x, 0.2f);
}

// A 200-unit viewport over 600 units of content leaves 400 to scroll. The content hangs from the
// top, so its y runs from 0 at the top (normalized 1) to 400 at the bottom (normalized 0).
class ScrollTest : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        Node* view = MakeImage("View", canvas->GetNode(), 100, 50, 200, 200)->GetNode();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = Node::Create("Content", view)->AddComponent<RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        for (int i = 0; i < 6; ++i) MakeImage("Row", content->GetNode(), 0, 500.0f - 100 * i, 200, 90);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetScrollSensitivity(50);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, WheelMovesTheContent) {
    engine().Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Two notches down at a sensitivity of 50 move the content 100 units, and 1 - 100 / 400 =
    // 0.75.
    UITestInput::Scroll(scroll->GetNode(), {0, -2});
    engine().Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
}

TEST_F(ScrollTest, DragMovesContentGlidesOnAndSpringsBackFromTheEdge) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    const glm::vec2 start = UITestInput::ScreenPosition(scroll->GetNode()) - glm::vec2(0, 50);
    UITestInput::Press(start);
    // Six moves of 20 pixels arrive on steps 1 to 6, hence the seven steps. The finger travels
    // 120, but the content moves 100, since the first move only starts the drag.
    for (int k = 1; k <= 6; ++k) UITestInput::MoveTo(start + glm::vec2(0, 20.0f * k), 0, k);
    engine().Step(7);
    // The content follows the finger from where the drag began (the first 20 pixels crossed the threshold).
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3);
    UITestInput::Release(start + glm::vec2(0, 120));
    engine().Step();
    EXPECT_GT(scroll->velocity().y, 0) << "released while moving";
    const float atRelease = content->anchoredPosition().y;
    engine().Step(10);
    EXPECT_GT(content->anchoredPosition().y, atRelease);
    // Long enough for the glide to die out, so that rest is a settled position. Where it ends
    // depends on the inertia, so only the scroll range is checked.
    engine().Step(600);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    const float rest = content->anchoredPosition().y;
    EXPECT_GE(rest, 0.0f);
    EXPECT_LE(rest, 400.01f);

    // Pulled past the top, the content comes back to the edge.
    UITestInput::Drag(scroll->GetNode(), {0, 0}, {0, -150 - rest}, 5);
    engine().Step(6);
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -150.0f) << "elastic drags give less than the finger moves past the edge";
    engine().Step(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, ClampedContentStopsAtItsEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    // One drag covers 180 units in three moves, of which the first only starts it, leaving 120.
    // Four drags ask for 480, more than the 400 available, so the content must stop at the edge.
    for (int i = 0; i < 4; ++i) {
        UITestInput::Drag(scroll->GetNode(), {0, -90}, {0, 90}, 3);
        engine().Step(4);
    }
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollTest, NormalizedPositionPlacesTheContentAndRaisesTheEvent) {
    std::vector<glm::vec2> changes;
    scroll->onValueChanged().AddListener([&](glm::vec2 v) { changes.push_back(v); });
    engine().Step();
    // The setter moves the content at once, but the event is looked for after a step. The last
    // entry must then be the second position, 0.5.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    engine().Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-4);
}

TEST_F(ScrollTest, ScrollbarFollowsAndDrivesTheContent) {
    // The bar is a child of the canvas, beside the view, because the view's mask would clip it
    // there.
    Node* track = MakeImage("Track", canvas->GetNode(), 310, 50, 20, 200)->GetNode();
    auto* bar = track->AddComponent<Scrollbar>();
    // Bottom to top makes the bar's 1 mean the top of the content, in line with the normalized
    // position.
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    Node* handle = Node::Create("Handle", track);
    Stretch(handle);
    handle->AddComponent<UI::Image>();
    bar->SetHandleRect(handle->Rect());
    scroll->SetVerticalScrollbar(bar);
    engine().Step();
    // The handle's size is the visible share of the content, 200 / 600.
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(ScrollTest, CrossDragsAndWheelTurnsGoToTheEnclosingScrollRect) {
    // A sideways strip inside the vertical list.
    Node* strip = MakeImage("Strip", content->GetNode(), 0, 400, 200, 100)->GetNode();
    auto* inner = strip->AddComponent<ScrollRect>();
    auto* innerContent = Node::Create("StripContent", strip)->AddComponent<RectTransform>();
    // Held at the strip's left edge, the 800-unit content scrolls sideways by moving to negative
    // x, with a range of 600.
    innerContent->SetAnchorMin({0, 0});
    innerContent->SetAnchorMax({0, 1});
    innerContent->SetPivot({0, 0.5f});
    innerContent->SetSizeDelta({800, 0});
    inner->SetContent(innerContent);
    // The strip takes only the horizontal axis and the outer list only the vertical one, so each
    // movement has one possible receiver.
    inner->SetVertical(false);
    inner->SetInertia(false);
    inner->SetForwardCrossDragToParent(true);
    // With inertia off on both, nothing glides on after release and the distances below are exact.
    scroll->SetInertia(false);
    engine().Step();

    // Four moves of 20 units upwards, the first of which starts the drag, leave 60 for the page.
    UITestInput::Drag(strip, {0, -20}, {5, 60}, 4);
    engine().Step(5);
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3) << "mostly vertical: the page scrolls";
    EXPECT_FLOAT_EQ(innerContent->anchoredPosition().x, 0);

    // Four moves of 25 to the left leave 75 for the strip by the same count. The 10 units of
    // upward drift must not reach the page, as the whole drag belongs to one receiver.
    UITestInput::Drag(strip, {50, 0}, {-50, 10}, 4);
    engine().Step(5);
    EXPECT_NEAR(innerContent->anchoredPosition().x, -75, 1e-3) << "mostly sideways: the strip scrolls";
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3);

    // The wheel over the strip: an up-and-down turn moves the page, a sideways one the strip.
    scroll->SetScrollSensitivity(10);
    inner->SetScrollSensitivity(10);
    UITestInput::Scroll(strip, {0, -2});
    engine().Step();
    EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3) << "a wheel turn down over the strip scrolls the page";
    EXPECT_NEAR(innerContent->anchoredPosition().x, -75, 1e-3);
    UITestInput::Scroll(strip, {-2, 0});
    engine().Step();
    EXPECT_NEAR(innerContent->anchoredPosition().x, -95, 1e-3) << "a sideways turn scrolls the strip";
    EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3);
}

}  // namespace
}  // namespace UITest
