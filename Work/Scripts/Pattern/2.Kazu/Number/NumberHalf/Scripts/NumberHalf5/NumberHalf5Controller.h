#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::NumberHalf::NumberHalf5 {

// The total as a number and as pictures in two rows of the half: the child writes its half by hand.
// The canvas judges the writing and reports to the host; a right numeral splits the pictures.
class NumberHalf5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The totals its rows may ask, checked when the rows load.
    static constexpr TotalRule TOTAL_RULE = TotalRule::Even;

private:
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_sampleNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_sampleSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    PLATFORM_FIELDS(NumberHalf5Controller, m_drawCharacterComponent, m_sampleNumberText, m_questionText, m_tweenSpriteCorrect, m_spriteButtonSource,
                    m_sampleSpriteButtonParent, m_correctSpriteButtonParent, m_spriteButtonLayoutSpacing)
};

}  // namespace MyProject::NumberHalf::NumberHalf5
