#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"

namespace MyProject::NumberSubtractCounter {
struct Counter;
}

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1 {

// The number R smaller than L on the line from 1 to 9: a counter that starts at L, with plus and minus
// and an arrow that follows it along the line; reaching the answer hops back from L to it.
class NumberSubtractLessThan1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Points the arrow at the value's numeral, stopping a move still running.
    void Follow(int value);
    void OnDestroy() override { m_tween.Kill(); }

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_currentNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    Platform::Ref<Platform::SpriteRenderer> m_currentNumberArrow;
    PLATFORM_FIELDS(NumberSubtractLessThan1Controller, m_leftNumberText, m_rightNumberText, m_currentNumberText, m_questionText, m_plusButton,
                    m_minusButton, m_numberLine, m_currentNumberArrow)

    Platform::Tween m_tween;
    int m_lineStart = 0;  // the row's, the first numeral of the line
    int m_step = 1;       // the row's, the amount between two numerals
    std::shared_ptr<NumberSubtractCounter::Counter> m_counter;
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1
