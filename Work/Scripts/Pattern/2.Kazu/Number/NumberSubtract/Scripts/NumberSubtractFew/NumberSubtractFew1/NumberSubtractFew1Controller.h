#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew1 {

// How many fewer X than Y, the groups lined up from the left: each of the two choice buttons carries its
// number as X pictures in the places the X group leaves free, and the right one slides into the gap.
class NumberSubtractFew1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_rightNumberParent;
    Platform::Ref<Platform::Node> m_leftNumberParent;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_haText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_yoriText;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 10;  // one row, so a button's pictures slide straight up into the gap
    float m_numberSpriteButtonLayoutSpacing = 2.0f;
    PLATFORM_FIELDS(NumberSubtractFew1Controller, m_spriteButtonSource, m_rightNumberParent, m_leftNumberParent, m_rightNumberText, m_haText,
                    m_leftNumberText, m_yoriText, m_numberSpriteButtonSource, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn, m_numberSpriteButtonLayoutSpacing)

    std::vector<SpriteButtonWithNumberSimple*> m_rightSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
};

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew1
