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
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAddition2Digit::NumberAddition2Digit43 {

// The number that is the right number more than the left one, found on a number line and typed on
// the keypad; the right number hops along the line.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the line starts where the row's
// "line_start" says (NumberAdditionLineStart) and counts by its "step" (a round-ten row counts in tens);
// a left number or total off the line is refused. The title is the row's.
class NumberAddition2Digit43Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // startNumber is the line's first label, at most the left number; step what one mark stands for.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber,
                                int step = 1);

    NumberKeypad* Keypad() const { return m_numberKeypad.Get(); }
    ResultNumber* Result() const { return m_resultNumber.Get(); }
    NumberLineAddition1* NumberLine() const { return m_numberLine.Get(); }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<NumberLineAddition1> m_numberLine;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    PLATFORM_FIELDS(NumberAddition2Digit43Controller, m_leftNumberText, m_rightNumberText, m_numberLine, m_numberKeypad, m_resultNumber)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit43
}  // namespace MyProject
