// The two-end ribbon's snapping: which end a press moved, where a release puts it, and when the end of a drag
// is reported.
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/RangeSlider.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/RangeSliderEventComponent.h"

namespace MyProject {
namespace {

using NumberLength::RangeSliderEventComponent;

// Each case gets a fresh engine and ribbon, so no held end or count carries over from the case
// before.
TEST(RangeSliderEventComponent, AReleaseSnapsTheEndTheFirstChangeMovedToTheNearestMarkKeepingOneUnit) {
    struct Case {
        const char* what;
        // The values set, in order, while the slider is held (from 20 to 60; one unit is 10).
        std::vector<std::pair<float, float>> moves;
        float wantLower, wantUpper;
        bool completed;
    };
    // Half-way goes up, so 55 becomes 60 and a lower end at 25 becomes 30. An end dropped on the
    // other stops one unit short: 60 on 60 gives 50. The first change settles which end snaps:
    // once 63 has moved the upper end, a lower end later set to 27 stays at 27. If both move at
    // once the lower one is taken and 67 stays. Changes of less than one, to 20.4 and 60.7,
    // neither snap nor report.
    const std::vector<Case> cases{
        {"upper released at 57", {{20, 57}}, 20, 60, true},
        {"upper released at 54", {{20, 54}}, 20, 50, true},
        {"upper released half-way, at 55", {{20, 55}}, 20, 60, true},
        {"lower released at 34", {{34, 60}}, 30, 60, true},
        {"lower dragged onto the upper", {{60, 60}}, 50, 60, true},
        {"upper dragged onto the lower", {{20, 20}}, 20, 30, true},
        {"no whole change", {{20.4f, 60.7f}}, 20.4f, 60.7f, false},
        {"a later change of the other end", {{20, 63}, {27, 63}}, 27, 60, true},
        {"both ends in the first change", {{25, 67}}, 30, 67, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Engine engine;
        auto ribbon = Platform::Template::Parse(R"({"name": "Ribbon", "components": [{"type": "RectTransform"},
            {"type": "RangeSlider", "m_upperLimit": 100, "m_lowerValue": 20, "m_upperValue": 60},
            {"type": "RangeSliderEventComponent", "m_rangeSlider": {"node": "", "component": "RangeSlider"}}]})",
                                                "ribbon");
        Platform::Node* node = Platform::Instantiate(*ribbon);
        auto* slider = node->GetComponent<Platform::RangeSlider>();
        auto* snap = node->GetComponent<RangeSliderEventComponent>();
        int started = 0, completed = 0;
        // Ten units on a limit of 100 put the marks 10 apart.
        snap->Setup(10, [&] { ++started; }, [&] { ++completed; });
        Platform::PointerEventData data;
        snap->OnPointerDown(data);
        // Set between press and release, since the snapping notes the moved end while the slider
        // is held.
        for (auto [lower, upper] : c.moves) slider->SetValues(lower, upper);
        snap->OnPointerUp(data);
        EXPECT_FLOAT_EQ(slider->lowerValue(), c.wantLower);
        EXPECT_FLOAT_EQ(slider->upperValue(), c.wantUpper);
        EXPECT_EQ(started, 1) << "every press is reported";
        EXPECT_EQ(completed, c.completed ? 1 : 0);
    }
}

}  // namespace
}  // namespace MyProject
