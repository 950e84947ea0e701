/*
 * Lets a child key in the difference of a shown subtraction, as a component that a mixed work
 * scene sets up through IWorkMixPatternBase. Both setups meet in the one taking a row, which
 * prepares the texts and the keypad; the keypad's entries then go to the private AnswerAsync.
 */
#pragma once
#include <memory>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore10 {

// The formula "left − right =" with the answer digits: the child keys in the difference; the right
// answer reads the formula and then speaks the answer.
class NumberSubtractTwoDigitCore10Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The work row's problem (NumberSubtractRowPicker).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Takes a problem already chosen, so a caller can use this screen without the row picker.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row);

private:
    // Only declared here: a shared_ptr parameter does not need the full type, so the shared
    // picture header stays out of this one.
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    // The four formula texts, hopped in this order when the formula is read. Every reference here
    // is also named in PLATFORM_FIELDS below, and a new one has to be added there too.
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore10Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_numberKeypad,
                    m_resultNumber)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore10
