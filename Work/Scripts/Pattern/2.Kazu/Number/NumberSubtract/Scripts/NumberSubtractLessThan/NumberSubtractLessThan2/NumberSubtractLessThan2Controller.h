#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2 {

// The number R smaller than L on the line from 1 to 9: the child taps one of three number buttons, and
// the right answer hops back from L to it.
class NumberSubtractLessThan2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    float m_layoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberSubtractLessThan2Controller, m_leftNumberText, m_rightNumberText, m_questionText, m_numberButtonSource, m_tweenSpriteCorrect,
                    m_numberLine, m_layoutSpacing)
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2
