#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartController.h"

namespace MyProject::CreateChart::CreateGraph1 {

// A sample line graph beside a row of sliders: the child moves each handle until the line through the
// handles is the sample's; solved when every slider shows the sample value at its place.
class CreateGraph1Controller final : public ChartController {
protected:
    int LowestValue() const override { return 0; }
    int MinSliderCount() const override { return 2; }
    void LayoutChart(const Layout& layout) override;
    bool ClosesLines() const override { return false; }
    void OnSliderChanged() override;

private:
    // The nodes holding each chart's panels and ticks, moved so that a chart is centred on its offset node.
    std::vector<Platform::Ref<Platform::Node>> m_chartTransforms;
    float m_layoutWidth = 6.0f;
    float m_sliderWidth = 6.0f;

public:
    PLATFORM_FIELDS_BASE(CreateGraph1Controller, ChartController, m_chartTransforms, m_layoutWidth, m_sliderWidth)
};

}  // namespace MyProject::CreateChart::CreateGraph1
