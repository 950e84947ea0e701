#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/ChartPanels.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
class WorkCreateChart1Master;
class WorkCreateChart1PatternMaster;
class WorkCreateChart1ChartMaster;
}  // namespace MyProject

namespace MyProject::CreateChart {

// What the chart screens share: the rows looked up and checked, the colour, the offset nodes, the lines
// through the handles and the answer check. Each screen lays out its own panels and ticks. Nothing is a
// miss. The row's tables "tasks", "patterns" and "charts".
class ChartController : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<SamplePanel*>& SamplePanels() const { return m_samplePanels; }
    const std::vector<SliderPanel*>& SliderPanels() const { return m_sliderPanels; }
    // Slider values, one per place, as the sliders count them (from 0).
    const std::vector<int>& CorrectValues() const { return m_correctValues; }
    const std::vector<Platform::LineRenderer*>& SampleLines() const { return m_sampleLines; }
    const std::vector<Platform::LineRenderer*>& SliderLines() const { return m_sliderLines; }

protected:
    struct Layout {
        const WorkCreateChart1Master& task;
        const WorkCreateChart1ChartMaster& chart;
        int maxValue;
        Platform::Color color;
    };
    // The smallest sample value and slider count the screen's rows may hold.
    virtual int LowestValue() const = 0;
    virtual int MinSliderCount() const = 0;
    // Makes the panels, ticks and lines; the panels are then set up with SetupPanels.
    virtual void LayoutChart(const Layout& layout) = 0;
    // A closed chart also joins the last handle to the first.
    virtual bool ClosesLines() const = 0;
    virtual void OnSliderChanged() { LayoutSliderLines(); }

    void SetupPanels(int sliderMax, float sliderPositionX, float sliderWidth, const Platform::Color& color);
    void LayoutSliderLines();

    Platform::Ref<SamplePanel> m_samplePanelSource;
    Platform::Ref<SliderPanel> m_sliderPanelSource;
    Platform::Ref<Platform::LineRenderer> m_lineRendererSource;
    Platform::Ref<Platform::UI::Image> m_sampleScaleImageSource;
    Platform::Ref<Platform::UI::Image> m_sliderScaleImageSource;
    Platform::Ref<Platform::Node> m_canvas;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<Platform::Node>> m_offsetTransforms;
    std::vector<CommonSpriteColorType> m_colorTypes;
    float m_lineRendererAlpha = 1.0f;

    IWorkMixScene* m_scene = nullptr;
    std::vector<int> m_correctValues;
    std::vector<SamplePanel*> m_samplePanels;
    std::vector<SliderPanel*> m_sliderPanels;
    std::vector<Platform::LineRenderer*> m_sampleLines;
    std::vector<Platform::LineRenderer*> m_sliderLines;

private:
    void LayoutLines(const std::vector<IPanel*>& panels, const std::vector<Platform::LineRenderer*>& lines);
    Platform::Task<> CheckAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(ChartController, m_samplePanelSource, m_sliderPanelSource, m_lineRendererSource, m_sampleScaleImageSource,
                    m_sliderScaleImageSource, m_canvas, m_tweenCheckmark, m_offsetTransforms, m_colorTypes, m_lineRendererAlpha)
};

}  // namespace MyProject::CreateChart
