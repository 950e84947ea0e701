#pragma once
#include <memory>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11 {

// The subtrahend's pictures of one kind over the minuend's of another, picture for picture, and three
// number buttons: how many fewer the first kind is. The right answer reads the comparison and counts the
// minuend's pictures without a partner; nothing is taken away.
class NumberSubtractTwoDigitCore11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The work row's problem (NumberSubtractRowPicker).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // step: the amount one picture stands for (10: two kinds of pictures of ten, the choices tens near the result).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row, int step = 1);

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
    float m_numberButtonLayoutSpacing = 3.25f;
    // A step above 1: the upright picture of ten.
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenPictureSource;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore11Controller, m_spriteButtonSource, m_rightNumberParent, m_leftNumberParent, m_questionText,
                    m_numberButtonSource, m_rightNumberText, m_haText, m_leftNumberText, m_yoriText, m_fewText, m_spriteButtonLayoutSpacing,
                    m_numberButtonLayoutSpacing, m_tenPictureSource)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11
