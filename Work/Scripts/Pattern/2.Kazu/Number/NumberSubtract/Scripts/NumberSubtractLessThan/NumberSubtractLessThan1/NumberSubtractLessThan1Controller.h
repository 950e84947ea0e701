#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowCounter.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1 {

// The number R smaller than L on the line from 1 to 9: a counter that starts at L, with plus and minus
// and an arrow that follows it along the line; reaching the answer hops back from L to it.
class NumberSubtractLessThan1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    void OnDestroy() override {
        if (m_screen) m_screen->Stop();
    }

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

    std::shared_ptr<NumberSubtractArrowCounter::Screen> m_screen;
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan1
