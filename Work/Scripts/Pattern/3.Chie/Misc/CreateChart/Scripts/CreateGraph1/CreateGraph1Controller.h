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
}  // namespace MyProject

namespace MyProject::CreateChart::CreateGraph1 {

// A sample line graph beside a row of sliders: the child moves each handle until the line through the
// handles is the sample's; solved when every slider shows the sample value at its place. Nothing is a
// miss. The row's tables "tasks", "patterns" and "charts".
class CreateGraph1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<SamplePanel*>& SamplePanels() const { return m_samplePanels; }
    const std::vector<SliderPanel*>& SliderPanels() const { return m_sliderPanels; }
    const std::vector<int>& CorrectValues() const { return m_correctValues; }
    const std::vector<Platform::LineRenderer*>& SliderLines() const { return m_sliderLines; }

private:
    void LayoutLines(const std::vector<IPanel*>& panels, const std::vector<Platform::LineRenderer*>& lines);
    void LayoutSliderLines();
    Platform::Task<> CheckAsync();

    Platform::Ref<SamplePanel> m_samplePanelSource;
    Platform::Ref<SliderPanel> m_sliderPanelSource;
    Platform::Ref<Platform::LineRenderer> m_lineRendererSource;
    Platform::Ref<Platform::UI::Image> m_sampleScaleImageSource;
    Platform::Ref<Platform::UI::Image> m_sliderScaleImageSource;
    Platform::Ref<Platform::Node> m_canvas;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<Platform::Node>> m_offsetTransforms;
    // The nodes holding each chart's panels and ticks, moved so that a chart is centred on its offset node.
    std::vector<Platform::Ref<Platform::Node>> m_chartTransforms;
    std::vector<CommonSpriteColorType> m_colorTypes;
    float m_lineRendererAlpha = 1.0f;
    float m_layoutWidth = 6.0f;
    float m_sliderWidth = 6.0f;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<int> m_correctValues;
    std::vector<SamplePanel*> m_samplePanels;
    std::vector<SliderPanel*> m_sliderPanels;
    std::vector<Platform::LineRenderer*> m_sampleLines;
    std::vector<Platform::LineRenderer*> m_sliderLines;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(CreateGraph1Controller, m_samplePanelSource, m_sliderPanelSource, m_lineRendererSource, m_sampleScaleImageSource,
                    m_sliderScaleImageSource, m_canvas, m_tweenCheckmark, m_offsetTransforms, m_chartTransforms, m_colorTypes, m_lineRendererAlpha,
                    m_layoutWidth, m_sliderWidth)
};

}  // namespace MyProject::CreateChart::CreateGraph1
