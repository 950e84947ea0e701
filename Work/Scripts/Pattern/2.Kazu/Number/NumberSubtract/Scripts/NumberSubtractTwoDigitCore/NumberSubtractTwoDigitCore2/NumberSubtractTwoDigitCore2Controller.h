#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2 {

// Choose the number right smaller than left among number buttons, on a number line; a wrong one is a
// miss, the right one hops back from left. The kind of the rows that draw by NumberSubtractRowPicker on
// the line the row's "line" gives, with the row's "choice_max" and "choice_count".
class NumberSubtractTwoDigitCore2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Wrong choices lie within 2 of the result, above 0 and below choiceMaxNumber; the line from minNumber
    // to maxNumber must hold the minuend and the result (InvalidOperationException naming the work).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber,
                                int maxNumber, int choiceMaxNumber, int choiceCount);

private:
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    float m_layoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore2Controller, m_leftNumberText, m_rightNumberText, m_questionText, m_numberButtonSource, m_numberLine,
                    m_layoutSpacing)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore2
