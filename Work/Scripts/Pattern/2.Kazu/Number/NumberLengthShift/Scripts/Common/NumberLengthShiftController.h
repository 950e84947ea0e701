#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/RangeSlider.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLengthTable/NumberLengthTable.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/RangeSliderEventComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberLengthShift1Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberLength {

// The shiftable-length works: ribbons that may start at any mark of a ruler, one work per variant (the row's
// "variant", which also names its template). 1: drag both ends of the ribbon to the sample's place and
// length; 3: make the ribbon the named length anywhere, its units then counted; 2: tap the longest of a column
// of ribbons at staggered places; 4: tap the one of the named length; 5: tell by a number button how much
// longer the longer of two is. On a right tap the ribbons slide to start at mark 0. The row's table "tasks"
// (WorkNumberLengthShift1Master). The dragged ribbon runs over 100 slider units, 100 / MaxLimit a ruler
// unit; it is judged once left alone for a moment (work 1 also while a finger still holds it), and only
// one judgement a task can be right. Multi-touch is off while the work is on screen.
class NumberLengthShiftController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int Variant() const { return m_variant; }
    int AnswerLength() const { return m_answer; }
    int AnswerStart() const { return m_start; }
    Platform::RangeSlider* MainSlider() const { return m_mainSlider.Get(); }
    Platform::RangeSlider* SampleSlider() const { return m_sampleSlider.Get(); }
    RangeSliderEventComponent* Snapping() const { return m_rangeSliderEventComponent.Get(); }
    // The staggered works' ribbons, top first, their lengths and (start, end) marks.
    const std::vector<Platform::RangeSlider*>& Ribbons() const { return m_ribbons; }
    const std::vector<int>& Lengths() const { return m_lengths; }
    const std::vector<std::pair<int, int>>& Places() const { return m_places; }
    const std::vector<int>& Choices() const { return m_choices; }

protected:
    // Multi-touch comes back with the work's node going, not when the object is freed.
    void OnDestroy() override { m_multiTouchOff.reset(); }

private:
    void SetupDrag(const WorkNumberLengthShift1Master& task, const WorkMixPatternSetupData& setupData);
    void OnDragStarted();
    Platform::Task<> JudgeDragAsync();
    void SetupChoice(const WorkNumberLengthShift1Master& task, const WorkMixPatternSetupData& setupData);
    Platform::Task<> ChooseAsync(int index);
    void SetupDifference(const WorkNumberLengthShift1Master& task, const WorkMixPatternSetupData& setupData);
    Platform::Task<> ChooseNumberAsync(int index, NumberButton* button);
    // The ribbons of the lengths at staggered places, one centred column, coloured apart.
    void MakeRibbons(const std::vector<int>& lengths);
    // Every ribbon slides left until it starts at mark 0.
    Platform::Task<> SlideToZeroAsync();

    Platform::Ref<Platform::RangeSlider> m_sampleSlider;
    Platform::Ref<Platform::RangeSlider> m_mainSlider;
    Platform::Ref<NumberLengthTable> m_numberLengthTable;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<RangeSliderEventComponent> m_rangeSliderEventComponent;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffectSource;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    std::vector<CommonSpriteColorType> m_colorTypes;
    Platform::Ref<Platform::RangeSlider> m_sliderSource;
    Platform::Ref<Platform::RectTransform> m_sliderRectTransform;
    Platform::Ref<Platform::Node> m_correctNumberEffectParent;
    float m_sliderLayoutSpacing = 100.0f;
    glm::vec2 m_checkmarkOffset{0.0f};
    Platform::Ref<NumberButton> m_numberButtonSource;
    float m_numberButtonLayoutSpacing = 2.5f;

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::unique_ptr<Platform::MultiTouchOffScope> m_multiTouchOff;
    int m_variant = 0;
    int m_units = 0;
    int m_rate = 1;
    int m_answer = 0;
    int m_start = 0;
    bool m_isAnswered = false;
    NumberLengthSteps::PendingJudgement m_pending;
    NumberLengthSteps::CountingRun m_counting;
    std::vector<Platform::RangeSlider*> m_ribbons;
    std::vector<int> m_lengths;
    std::vector<std::pair<int, int>> m_places;
    std::vector<glm::vec2> m_rowPositions;
    std::vector<int> m_choices;

public:
    PLATFORM_FIELDS(NumberLengthShiftController, m_sampleSlider, m_mainSlider, m_numberLengthTable, m_tweenCheckmark,
                    m_rangeSliderEventComponent, m_correctNumberEffectSource, m_tweenJumpSetting, m_arrowSpriteRendererSource, m_colorTypes,
                    m_sliderSource, m_sliderRectTransform, m_correctNumberEffectParent, m_sliderLayoutSpacing, m_checkmarkOffset,
                    m_numberButtonSource, m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberLength
