#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Slider.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"
#include "Work/Scripts/Common/Common/Component/SliderHandleSmoothDampComponent/SliderHandleSmoothDampComponent.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberLength1Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberLength {

// The length works: coloured ribbons from mark 0 of a ruler, one work per variant (the row's "variant",
// which also names its template). 1: drag the ribbon to the sample's length; 3: drag it to the length
// the title names, the units counted on success; 2: tap the longest of a column of ribbons; 4: tap the
// ribbon of the named length, its units counted; 5: tell by a number button how much longer the longer
// of two ribbons is, the difference counted beside the shorter. The row's table "tasks"
// (WorkNumberLength1Master). A dragged ribbon is judged once its released handle has settled and been
// left alone for a moment; a wrong tap is a miss and leaves everything as it was.
class NumberLengthController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int Variant() const { return m_variant; }
    // The ribbon colours the screen draws from.
    int ColorCount() const { return static_cast<int>(m_colorTypes.size()); }
    int AnswerLength() const { return m_answer; }
    Platform::Slider* MainSlider() const { return m_mainSlider.Get(); }
    Platform::Slider* SampleSlider() const { return m_sampleSlider.Get(); }
    SliderHandleSmoothDampComponent* Handle() const { return m_sliderHandleSmoothDampComponent.Get(); }
    // A judgement waits for the handle to be left alone.
    bool IsJudgementPending() const { return m_pending.IsPending(); }
    // The choice works' ribbons, top first, and their lengths.
    const std::vector<Platform::Slider*>& Ribbons() const { return m_ribbons; }
    const std::vector<int>& Lengths() const { return m_lengths; }
    const std::vector<int>& Choices() const { return m_choices; }

private:
    void SetupDrag(const WorkNumberLength1Master& task, const WorkMixPatternSetupData& setupData);
    void OnDragStarted();
    Platform::Task<> JudgeDragAsync();
    void SetupChoice(const WorkNumberLength1Master& task, const WorkMixPatternSetupData& setupData);
    Platform::Task<> ChooseAsync(int index);
    void SetupDifference(const WorkNumberLength1Master& task, const WorkMixPatternSetupData& setupData);
    Platform::Task<> ChooseNumberAsync(int index, NumberButton* button);
    // count ribbons from the template in one centred column, coloured apart, showing the lengths.
    void MakeRibbons(const std::vector<int>& lengths);
    // Numbers (and arrows) over the count units after mark `after`, hidden until PlayCountingAsync.
    void PrepareCounting(int after, int count, bool withArrows);
    Platform::Task<> PlayCountingAsync();

    // Template parts; each variant's template sets the ones it uses.
    Platform::Ref<Platform::Slider> m_sampleSlider;
    Platform::Ref<Platform::Slider> m_mainSlider;
    Platform::Ref<NumberLengthTable> m_numberLengthTable;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::Node> m_dragTutorialStartNode;
    Platform::Ref<Platform::Node> m_dragTutorialEndNode;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    Platform::Ref<SliderHandleSmoothDampComponent> m_sliderHandleSmoothDampComponent;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffectSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    TweenJumpSetting m_tweenJumpSetting;
    std::vector<CommonSpriteColorType> m_colorTypes;
    Platform::Ref<Platform::Slider> m_sliderSource;
    Platform::Ref<Platform::RectTransform> m_sliderRectTransform;
    Platform::Ref<Platform::Node> m_correctNumberEffectParent;
    float m_sliderLayoutSpacing = 100.0f;
    glm::vec2 m_checkmarkOffset{0.0f};
    Platform::Ref<NumberButton> m_numberButtonSource;
    float m_numberButtonLayoutSpacing = 2.5f;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    int m_variant = 0;
    int m_answer = 0;
    int m_previousLength = 1;
    bool m_isAnswered = false;
    NumberLengthSteps::PendingJudgement m_pending;
    int m_units = 0;
    std::vector<Platform::Slider*> m_ribbons;
    std::vector<int> m_lengths;
    std::vector<glm::vec2> m_rowPositions;
    std::vector<int> m_choices;
    NumberLengthSteps::CountingRun m_counting;

public:
    PLATFORM_FIELDS(NumberLengthController, m_sampleSlider, m_mainSlider, m_numberLengthTable, m_tweenCheckmark, m_dragTutorial,
                    m_dragTutorialStartNode, m_dragTutorialEndNode, m_singleTouchEvent, m_sliderHandleSmoothDampComponent,
                    m_correctNumberEffectSource, m_arrowSpriteRendererSource, m_tweenJumpSetting, m_colorTypes, m_sliderSource,
                    m_sliderRectTransform, m_correctNumberEffectParent, m_sliderLayoutSpacing, m_checkmarkOffset, m_numberButtonSource,
                    m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberLength
