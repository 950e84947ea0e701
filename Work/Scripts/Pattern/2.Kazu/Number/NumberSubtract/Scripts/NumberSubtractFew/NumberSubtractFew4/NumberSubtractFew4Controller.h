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
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew4 {

// How much smaller right is than left, both marked on the line from 1 to 9: the child taps one of three
// number buttons, and the right answer hops back from left to right.
class NumberSubtractFew4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<NumberLineSubtractSmall> m_numberLine;
    float m_layoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberSubtractFew4Controller, m_rightNumberText, m_leftNumberText, m_questionText, m_numberButtonSource, m_tweenSpriteCorrect,
                    m_numberLine, m_layoutSpacing)
};

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew4
