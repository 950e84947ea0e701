/*
 * Covers a ruler that lays out its marks from inactive templates, and a slider component that
 * glides to a whole value after a release. The ruler tests count the marks by node name and check
 * their centred positions. The slider tests drive the component through its pointer handlers, step
 * the frame clock and read counters that the fixture's callbacks raise. The slider's value has to
 * be set before the handler is called, because the handler works from it.
 */
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/Slider.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"
#include "Work/Scripts/Common/Common/Component/SliderHandleSmoothDampComponent/SliderHandleSmoothDampComponent.h"

namespace MyProject::NumberLength {
namespace {

using Platform::Node;

// A ruler whose mark templates sit inactive in its scene; 2 layout units per unit of width.
constexpr const char* kRuler = R"({"name": "Ruler", "components": [
    {"type": "NumberLengthTable", "m_largeScaleImageSource": {"node": "Large", "component": "Image"},
     "m_smallScaleImageSource": {"node": "Small", "component": "Image"}, "m_scaleLayoutSpacing": 2}],
  "children": [
    {"name": "Large", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Small", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

struct RulerTest : TweenTest::FrameClockTest {
    NumberLengthTable* Ruler() { return Platform::Instantiate(*Platform::Template::Parse(kRuler, "Ruler"))->GetComponent<NumberLengthTable>(); }
    static int Marks(NumberLengthTable* ruler, const char* name) {
        int n = 0;
        // Marks carry the name of their template. The inactive templates are not among the images
        // found, so 2 large and 9 small make exactly the 11 marks of a ruler of 10.
        for (Platform::UI::Image* image : ruler->GetNode()->GetComponentsInChildren<Platform::UI::Image>()) n += image->GetNode()->Name() == name;
        return n;
    }
};

TEST_F(RulerTest, MarksEveryWholeValueWithLargeMarksAtTheEnds) {
    NumberLengthTable* ruler = Ruler();
    ruler->Setup(10);
    EXPECT_EQ(ruler->ScaleCount(), 11);
    // 12 / 10 is 1.2 wide per value, or 2.4 layout units. Ten gaps of 2.4 span 24, which is why
    // the ends below are at -12 and 12.
    EXPECT_FLOAT_EQ(ruler->ScaleLayoutSpacing(), 2.0f * 1.2f) << "12 wide over 10 values";
    ASSERT_EQ(ruler->ScaleLayoutPositions().size(), 11u);
    EXPECT_FLOAT_EQ(ruler->ScaleLayoutPositions().front().x, -12.0f) << "centred";
    EXPECT_FLOAT_EQ(ruler->ScaleLayoutPositions().back().x, 12.0f);
    EXPECT_EQ(Marks(ruler, "Large"), 2);
    EXPECT_EQ(Marks(ruler, "Small"), 9);

    NumberLengthTable* shortest = Ruler();
    shortest->Setup(1);
    EXPECT_EQ(Marks(shortest, "Large"), 2);
    EXPECT_EQ(Marks(shortest, "Small"), 0);
    EXPECT_THROW(Ruler()->Setup(0), Platform::ArgumentOutOfRangeException);
}

constexpr const char* kSlider = R"({"name": "Slider", "components": [
    {"type": "RectTransform"}, {"type": "Slider", "m_minValue": 0, "m_maxValue": 10},
    {"type": "SliderHandleSmoothDampComponent", "m_slider": {"node": "", "component": "Slider"}}]})";

struct SliderTest : TweenTest::FrameClockTest {
    SliderTest() {
        Node* node = Platform::Instantiate(*Platform::Template::Parse(kSlider, "Slider"));
        slider = node->GetComponent<Platform::Slider>();
        handle = node->GetComponent<SliderHandleSmoothDampComponent>();
        // The first callback counts touches and drags that begin, the second glides that reach
        // their end.
        handle->Setup([this] { ++starts; }, [this] { ++completions; });
        slider->onValueChanged().AddListener([this](float) { ++changeEvents; });
    }
    // Sets the value silently, so that changeEvents can only count events caused by the component,
    // and then lifts the pointer, which starts the glide.
    void ReleaseAt(float value) {
        slider->SetValueWithoutNotify(value);
        handle->OnPointerUp(data);
    }
    Platform::Slider* slider = nullptr;
    SliderHandleSmoothDampComponent* handle = nullptr;
    Platform::PointerEventData data;
    int starts = 0;
    int completions = 0;
    int changeEvents = 0;
};

TEST_F(SliderTest, AReleaseGlidesToTheNearestWholeValueAndReportsOnce) {
    struct Case {
        float releasedAt, settlesAt;
    };
    // Halves settle on the even neighbour: 2.5 goes to 2 but 3.5 to 4. The cases share one slider,
    // so completions is reset for each, while changeEvents adds up over all four.
    for (const Case& c : {Case{3.4f, 3}, Case{2.5f, 2}, Case{3.5f, 4}, Case{6.6f, 7}}) {
        completions = 0;
        ReleaseAt(c.releasedAt);
        engine.Step();
        EXPECT_NE(slider->value(), c.settlesAt) << "it glides, it does not jump";
        StepSeconds(1.0);
        EXPECT_EQ(slider->value(), c.settlesAt) << c.releasedAt;
        EXPECT_EQ(completions, 1) << c.releasedAt;
        EXPECT_FALSE(handle->IsMoving());
    }
    EXPECT_EQ(changeEvents, 0) << "its own changes raise no change event";
}

TEST_F(SliderTest, NeverBelowOneAndATouchStopsTheGlide) {
    slider->SetValueWithoutNotify(0.3f);
    handle->OnDrag(data);
    // The slider's own minimum is 0, so the floor of 1 comes from the component.
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(starts, 1);

    ReleaseAt(4.4f);
    // Two frames into the glide from 4.4 towards 4, the touch has to freeze the value between the
    // two. An interrupted glide does not count as completed.
    engine.Step(2);
    handle->OnPointerDown(data);
    const float held = slider->value();
    StepSeconds(1.0);
    EXPECT_EQ(starts, 2) << "a new start";
    EXPECT_EQ(slider->value(), held) << "the glide stopped where it was";
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace MyProject::NumberLength
