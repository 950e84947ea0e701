#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAddition2Digit::NumberAddition2Digit41 {

// The formula left + right = ? with the total typed on the keypad; the right total reads the
// formula out part by part.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the title and the voices read
// with the plus and equals signs are the row's.
class NumberAddition2Digit41Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }
    ResultNumber* Result() const { return m_resultNumber.Get(); }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_plusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    PLATFORM_FIELDS(NumberAddition2Digit41Controller, m_leftNumberText, m_plusText, m_rightNumberText, m_equalText, m_numberKeypad, m_resultNumber)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit41
}  // namespace MyProject
