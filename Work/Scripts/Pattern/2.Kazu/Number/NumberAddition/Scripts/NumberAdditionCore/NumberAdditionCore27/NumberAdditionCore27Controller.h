#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
class WorkRow;

namespace NumberAdditionCore::NumberAdditionCore27 {

// Count on along a number line: the child taps the number that is the right number more than the
// left number. The line may count in steps (tens), so the left number and the total must be on it.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the line counts by the row's
// "step" from where its "line_start" says (NumberAdditionLineStart) and hops at its "hop_seconds",
// the buttons offer what its "choices" says, and the title is the row's.
class NumberAdditionCore27Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, int startNumber, int addNumber, float interval);

    // The row's choices for a problem: "near_total" the total and "choice_count" - 1 numbers around it below
    // "choices_below"; "round_tens" the total and two more whole steps at most two steps from it.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<NumberLineAddition1> m_numberLine;
    float m_layoutSpacing = 0;
    PLATFORM_FIELDS(NumberAdditionCore27Controller, m_leftNumberText, m_rightNumberText, m_questionText, m_numberButtonSource, m_numberLine,
                    m_layoutSpacing)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore27
}  // namespace MyProject
