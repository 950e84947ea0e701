#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore12 {

// The formula "left − right = □" half a row above the minuend's narrow pictures: the child writes the
// difference; the canvas judges it, and the right answer spreads the pictures, reads the formula, takes
// the subtrahend's pictures away and counts the rest.
class NumberSubtractTwoDigitCore12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The work row's problem (NumberSubtractRowPicker).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // InvalidOperationException naming the filter when no picture is flagged number, small and narrow.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& row);

private:
    struct Context;
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Context> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_equalText;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore12Controller, m_drawCharacterComponent, m_formulaBase, m_leftNumberText, m_rightNumberText,
                    m_questionText, m_spriteButtonSource, m_leftSpriteButtonParent, m_correctSpriteButtonParent, m_minusText, m_equalText,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore12
