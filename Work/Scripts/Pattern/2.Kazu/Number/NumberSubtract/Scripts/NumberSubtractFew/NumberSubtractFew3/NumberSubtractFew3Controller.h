#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractSmall.h"

namespace MyProject::NumberSubtractCounter {
struct Counter;
}

namespace MyProject::NumberSubtractFew::NumberSubtractFew3 {

// How much smaller the smaller number is, on the line from 1 to 9: a counter from 0 with plus and minus
// that cannot pass the answer; reaching it hops back from the larger number to the smaller.
class NumberSubtractFew3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_currentNumberText;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<NumberLineSubtractSmall> m_numberLine;
    PLATFORM_FIELDS(NumberSubtractFew3Controller, m_rightNumberText, m_leftNumberText, m_questionText, m_currentNumberText, m_plusButton, m_minusButton,
                    m_numberLine)

    std::shared_ptr<NumberSubtractCounter::Counter> m_counter;
};

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew3
