#pragma once
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartController.h"

namespace MyProject::CreateChart::CreateChart1 {

// A sample radar chart beside one the child makes: the sliders are spokes round a centre, and the
// handles are joined into a closed shape. The chart's values start at 1, on the innermost ring.
class CreateChart1Controller final : public ChartController {
public:
    // The turn of spoke i in degrees: the whole degrees of a full turn shared out, from straight up
    // plus the chart's extra angle.
    static float SpokeAngle(int sliderCount, int angle, int i);
    // Spokes are 4 long; the rings of values 1 to maxValue lie evenly along them.
    static constexpr float kSpokeLength = 4.0f;

protected:
    int LowestValue() const override { return 1; }
    int MinSliderCount() const override { return 3; }
    void LayoutChart(const Layout& layout) override;
    bool ClosesLines() const override { return true; }

public:
    PLATFORM_FIELDS_BASE(CreateChart1Controller, ChartController)
};

}  // namespace MyProject::CreateChart::CreateChart1
