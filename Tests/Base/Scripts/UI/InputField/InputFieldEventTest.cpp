/*
 * Tests the wrappers around the engine's text field and slider, above all which changes reach
 * their callbacks. Setters named "WithoutNotify" must stay silent, while written text and drags
 * are reported. Both tests end by destroying a wrapper or its node, since the callbacks capture
 * local variables by reference and must not outlive them.
 */
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/Slider/SliderEvent.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

using InputWrapperTest = Testing::UITestCanvas;

TEST_F(InputWrapperTest, FieldNotifiesOnWrittenTextOnlyAndParsesNumbers) {
    Platform::Node* node = MakeRect("Name", {0, 0}, {300, 96});
    node->AddComponent<Platform::InputField>();
    auto* field = node->AddComponent<InputFieldEvent>();
    int changed = 0;
    field->OnChanged() = [&] { ++changed; };

    field->SetTextWithoutNotify("12");
    EXPECT_EQ(changed, 0);
    field->SetText("42");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(field->Text(), "42");

    struct Case { const char* text; int fallback; int expected; };
    // The whole text has to be a number: "42a" gives the fallback 5 and not 42. Empty text falls
    // back as well, and a minus sign is accepted.
    for (const Case& c : {Case{"42", 5, 42}, Case{"42a", 5, 5}, Case{"", 0, 0}, Case{"-7", 0, -7}}) {
        field->SetTextWithoutNotify(c.text);
        EXPECT_EQ(field->ToIntOrDefault(c.fallback), c.expected) << c.text;
    }

    field->SetIsMask(true);
    EXPECT_EQ(field->ContentType(), Platform::InputField::ContentType::Password);
    field->SetIsMask(false);
    EXPECT_EQ(field->ContentType(), Platform::InputField::ContentType::Standard);
    field->SetCharacterLimit(10);
    EXPECT_EQ(field->CharacterLimit(), 10);

    Platform::DestroyImmediate(node);  // the callbacks go with the node; nothing dangles
}

TEST_F(InputWrapperTest, SliderReportsDragsAndTheReleaseButNotSilentSets) {
    // The slider needs references to its Fill and Handle children, which the template wires by
    // node name. Anchors and pivot at 0 put the 300 x 96 rect in the lower left corner, so its
    // middle is (150, 48).
    auto t = Platform::Template::Parse(R"({"name": "Volume", "components": [
        {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [0, 0], "m_pivot": [0, 0], "m_sizeDelta": [300, 96]},
        {"type": "Image"}, {"type": "Slider", "m_fillRect": {"node": "Fill"}, "m_handleRect": {"node": "Handle"}}, {"type": "SliderEvent"}],
      "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Handle", "components": [{"type": "RectTransform", "m_sizeDelta": [40, 40]}, {"type": "Image"}]}]})",
                                       "slider");
    Platform::Node* node = Platform::Instantiate(*t, canvas);
    auto* slider = node->GetComponent<SliderEvent>();
    std::vector<float> values;
    int released = 0;
    slider->OnChange() = [&](float v) { values.push_back(v); };
    slider->OnPointerUp() = [&] { ++released; };
    Step();

    slider->SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

    // The drag starts at the middle, where the value 0.5 set above has put the handle, and moves
    // right. That is why the values must rise strictly, with no repeats.
    Platform::UITestInput::DragScreen({150, 48}, {290, 48}, 10);
    Step(14);
    ASSERT_GE(values.size(), 2u) << "every value passed is reported";
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_EQ(released, 1);
    // The last value reported is the one the slider keeps, so a listener never ends up behind it.
    EXPECT_NEAR(slider->Value(), values.back(), 1e-6f);

    int others = 0;
    Platform::Slider* engineSlider = slider->Slider();
    engineSlider->onValueChanged().AddListener([&](float) { ++others; });
    // Destroys the wrapper alone; the engine slider lives on and is set once more below. The
    // listener added directly to it has to be gone too, so other code cannot count on its own
    // listener surviving the wrapper.
    Platform::DestroyImmediate(slider);
    engineSlider->SetValue(0.1f);
    EXPECT_EQ(others, 0) << "run-time listeners go with the wrapper";
}

}  // namespace
}  // namespace MyProject
