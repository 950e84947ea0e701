#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Component/MemoryCard/MemoryCardComponent.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberSubtractTrump::NumberSubtractTrump5 {

// Two face-up cards minus a face-down one: the child taps the number of the hidden card, which turns
// over on the right answer.
class NumberSubtractTrump5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Candidates from correctNumber - 2 to + 2 within 1 to 9, two of them at random, and correctNumber;
    // shuffled. Fewer buttons when fewer candidates exist.
    static std::vector<int> CreateChoiceNumbers(int correctNumber);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    std::vector<Platform::Ref<SetSpriteComponent>> m_trumpPanels;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<MemoryCardComponent> m_resultParent;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    float m_correctRotateEndValue = 0.0f;
    float m_correctRotateDuration = 0.5f;
    Platform::Ease m_correctRotateEase = Platform::Ease::InOutSine;
    PLATFORM_FIELDS(NumberSubtractTrump5Controller, m_trumpPanels, m_minusText, m_equalText, m_numberButtonSource, m_resultParent,
                    m_numberButtonLayoutSpacing, m_numberButtonColumn, m_correctRotateEndValue,
                    m_correctRotateDuration, m_correctRotateEase)
};

}  // namespace MyProject::NumberSubtractTrump::NumberSubtractTrump5
