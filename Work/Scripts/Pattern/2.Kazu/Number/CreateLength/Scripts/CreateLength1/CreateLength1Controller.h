#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/Slider.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::CreateLength::CreateLength1 {

// Two sets of coloured ribbons beside rulers: the child drags the free end of each working ribbon until
// it is as long as the sample ribbon of its colour; solved when all are at once. Nothing is wrong.
// The row's tables "tasks" (direction and patterns) and "patterns" (ribbons, ruler, sample lengths);
// its title by case, "horizontal" or "vertical".
class CreateLength1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The layout of one direction.
    struct Data {
        float m_mainAreaScale = 1.0f;
        float m_angle = 0.0f;
        // Between ribbons, by ribbon count - 2.
        std::vector<float> m_sliderLayoutSpacings;
        float m_scaleHeight = 40.0f;
        float m_sliderHeight = 40.0f;
        PLATFORM_RECORD(Data, m_mainAreaScale, m_angle, m_sliderLayoutSpacings, m_scaleHeight, m_sliderHeight)
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<Platform::Slider*>& MainSliders() const { return m_mainSliders; }
    const std::vector<Platform::Slider*>& SampleSliders() const { return m_sampleSliders; }
    const std::vector<int>& CorrectValues() const { return m_correctValues; }
    // The most ribbons both directions have spacings for.
    int MaxSliderCount() const;

private:
    Platform::Task<> CheckAsync(Platform::Slider* slider);

    Platform::Ref<Platform::Slider> m_sampleSliderSource;
    Platform::Ref<Platform::Slider> m_mainSliderSource;
    Platform::Ref<NumberLength::NumberLengthTable> m_sampleNumberLengthTable;
    Platform::Ref<NumberLength::NumberLengthTable> m_mainNumberLengthTable;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<Platform::Node> m_sampleAreaTransform;
    Platform::Ref<Platform::Node> m_mainAreaTransform;
    std::vector<Platform::Ref<Platform::RectTransform>> m_scaleTransforms;
    std::vector<CommonSpriteColorType> m_colorTypes;
    Data m_horizontalData;
    Data m_verticalData;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<Platform::Slider*> m_mainSliders;
    std::vector<Platform::Slider*> m_sampleSliders;
    std::vector<int> m_correctValues;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(CreateLength1Controller, m_sampleSliderSource, m_mainSliderSource, m_sampleNumberLengthTable, m_mainNumberLengthTable,
                    m_tweenCheckmark, m_sampleAreaTransform, m_mainAreaTransform, m_scaleTransforms, m_colorTypes, m_horizontalData, m_verticalData)
};

}  // namespace MyProject::CreateLength::CreateLength1
