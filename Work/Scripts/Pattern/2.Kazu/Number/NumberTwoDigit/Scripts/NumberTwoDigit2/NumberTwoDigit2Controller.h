#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/Common/NumberTwoDigitProblem.h"

namespace MyProject::NumberTwoDigit::NumberTwoDigit2 {

// A sentence gives how many tens and how many ones: the child types the number on the keypad. A wrong
// number is a miss and empties the keypad; the right one turns the answer red.
class NumberTwoDigit2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static constexpr DigitRule DIGIT_RULE = DigitRule::Keypad;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    Platform::Ref<Platform::TextBase> m_messageText;
    // {0} the count of tens, {1} the count of ones.
    std::string m_format;
    PLATFORM_FIELDS(NumberTwoDigit2Controller, m_numberKeypad, m_resultNumber, m_messageText, m_format)
};

}  // namespace MyProject::NumberTwoDigit::NumberTwoDigit2
