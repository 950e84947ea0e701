#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore7 {

// The formula "left − right = □" over the minuend's pictures and three number buttons: the right answer
// spreads the pictures, reads the formula, takes the subtrahend's pictures away and counts the rest.
class NumberSubtractTwoDigitCore7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The work row's problem (NumberSubtractRowPicker) and its "max_choice".
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // No wrong choice is below 1 or above maxChoiceNumber.
    // step: the amount one picture stands for (10: a picture of ten each, the choices tens near the result).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row, int maxChoiceNumber, int step = 1);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    // A step above 1: the upright picture of ten, and its grid before and after the answer.
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenPictureSource;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_tenSpriteButtonColumn = 10;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore7Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_questionText,
                    m_numberButtonSource, m_spriteButtonSource, m_leftSpriteButtonParent, m_correctSpriteButtonParent, m_tweenSpriteCorrect,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing, m_numberButtonColumn,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale, m_tenPictureSource,
                    m_tenSpriteButtonLayoutSpacing, m_tenSpriteButtonColumn)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore7
