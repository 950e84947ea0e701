#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/Common/NumberSubtractTakeAway.h"

namespace MyProject {
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberSubtractCore::NumberSubtractCore5 {

// The formula "left − right = ?" over a column of the left number's pictures; the child writes the
// result, and the right answer reads the formula, takes the right number away and counts the rest.
class NumberSubtractCore5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The problem drawn by NumberSubtractRowPicker; the title is the row's.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The child writes resultNumber; right must not exceed left (InvalidOperationException).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber);

private:
    struct AnswerContext : TakeAwayProblem {
        std::vector<SpriteButtonWithNumberSimple*> spriteButtons;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_equalText;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberSubtractCore5Controller, m_drawCharacterComponent, m_formulaBase, m_leftNumberText, m_rightNumberText, m_questionText,
                    m_spriteButtonSource, m_leftSpriteButtonParent, m_correctSpriteButtonParent, m_tweenSpriteCorrect, m_minusText, m_equalText,
                    m_spriteButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore5
