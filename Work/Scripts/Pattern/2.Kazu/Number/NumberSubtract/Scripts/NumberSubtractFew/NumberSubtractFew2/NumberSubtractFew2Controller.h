#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew2 {

// How many fewer X than Y, the two groups lined up from the left: the child taps one of three number
// buttons, and the right answer counts the Y pictures that have no X beside them.
class NumberSubtractFew2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_rightNumberParent;
    Platform::Ref<Platform::Node> m_leftNumberParent;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_haText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_yoriText;
    Platform::Ref<Platform::TextBase> m_fewText;
    float m_spriteButtonLayoutSpacing = 1.0f;
    float m_numberButtonLayoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberSubtractFew2Controller, m_spriteButtonSource, m_rightNumberParent, m_leftNumberParent, m_questionText, m_numberButtonSource,
                    m_rightNumberText, m_haText, m_leftNumberText, m_yoriText, m_fewText,
                    m_spriteButtonLayoutSpacing, m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew2
