#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"

namespace MyProject {
class IWorkMixScene;
class TweenSpriteCorrect;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractLineButtons {

// The number-line screen with number buttons, the base of the screens that show it: the formula, the
// line with the minuend in red, and one button per choice in a centred row; a tap is judged by
// NumberSubtractLineAnswer (a wrong one a miss, the right one hops back from the minuend).
class Screen : public Sorvel::CacheableBehaviour {
protected:
    // formulaCorrect (may be null) hops with the right answer.
    void Start(IWorkMixScene* scene, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber, const std::vector<int>& choiceNumbers,
               TweenSpriteCorrect* formulaCorrect = nullptr);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    float m_layoutSpacing = 2.0f;
    PLATFORM_FIELDS(Screen, m_leftNumberText, m_rightNumberText, m_questionText, m_numberButtonSource, m_numberLine, m_layoutSpacing)
};

}  // namespace MyProject::NumberSubtractLineButtons
