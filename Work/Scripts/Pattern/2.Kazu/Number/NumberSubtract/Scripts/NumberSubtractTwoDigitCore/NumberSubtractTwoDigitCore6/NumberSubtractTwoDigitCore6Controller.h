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

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6 {

// The minuend's pictures with the subtrahend's beside them, "left から right とると □ のこる" and three
// number buttons: the child taps how many remain; the right answer reads the sentence, takes the
// subtrahend's pictures from both groups and counts the rest.
class NumberSubtractTwoDigitCore6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The work row's problem (NumberSubtractRowPicker).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // step: the amount one picture stands for (10: a picture of ten each).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row, int step = 1);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_remainText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    // A step above 1: the upright picture of ten, and its grid.
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenPictureSource;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_tenSpriteButtonColumn = 10;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore6Controller, m_leftNumberText, m_karaText, m_rightNumberText, m_torutoText, m_questionText,
                    m_remainText, m_numberButtonSource, m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_tenPictureSource, m_tenSpriteButtonLayoutSpacing, m_tenSpriteButtonColumn, m_numberButtonLayoutSpacing, m_numberButtonColumn)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6
