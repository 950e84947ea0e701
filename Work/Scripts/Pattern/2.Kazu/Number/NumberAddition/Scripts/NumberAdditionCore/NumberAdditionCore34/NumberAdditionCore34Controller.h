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
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
class WorkRow;

namespace NumberAdditionCore::NumberAdditionCore34 {

// How many more is the total than the left number, over a number line: the child taps the
// difference among number buttons.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the buttons offer the right
// number and two more below the row's "choices_below", the line starts where its "line_start" says, the
// screen is placed by its "screen_scale" and "screen_raise", the title is the row's.
class NumberAdditionCore34Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, int startNumber);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<NumberLineAddition2> m_numberLine;
    float m_layoutSpacing = 0;
    PLATFORM_FIELDS(NumberAdditionCore34Controller, m_totalNumberText, m_leftNumberText, m_questionText, m_numberButtonSource, m_tweenSpriteCorrect,
                    m_numberLine, m_layoutSpacing)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore34
}  // namespace MyProject
