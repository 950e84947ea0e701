#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractSmall.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore8 {

// How much smaller one number is than left, both marked on a number line: the child taps one of the
// number buttons, and the right answer fills the slot and hops back from left to the smaller number.
// The row's "on_line" says which number of the drawn problem stands on the line as the smaller one: the
// subtrahend (the result is asked) or the result (the subtrahend is asked); its line, choices and hop
// interval are the row's too.
class NumberSubtractTwoDigitCore8Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // How much smaller the subtrahend is: the line from left - 9 to left, three single-digit choices.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster);

    const std::vector<NumberButton*>& Buttons() const { return m_buttons; }

private:
    struct Context;
    struct Ask;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const Ask& ask);
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<NumberLineSubtractSmall> m_numberLine;
    float m_layoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore8Controller, m_rightNumberText, m_leftNumberText, m_questionText, m_numberButtonSource, m_numberLine,
                    m_layoutSpacing)

    std::vector<NumberButton*> m_buttons;
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore8
