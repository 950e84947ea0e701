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
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractCore/Common/NumberSubtractTakeAway.h"

namespace MyProject {
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberSubtractCore::NumberSubtractCore4 {

// Take-away: the pictures you start with and the pictures taken, "left から right とると いくつ のこる";
// the child writes what is left, and the right answer takes the pictures away and counts the rest.
class NumberSubtractCore4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The problem drawn by NumberSubtractRowPicker; the title is the row's.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The child writes resultNumber; right must not exceed left (InvalidOperationException).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber);

private:
    struct AnswerContext : TakeAwayProblem {
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);
    std::vector<SpriteButtonWithNumberSimple*> MakeGroup(int count, Platform::Node* parent, const std::shared_ptr<Platform::Sprite>& sprite) const;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftNumberParent;
    Platform::Ref<Platform::Node> m_rightNumberParent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_remainText;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    PLATFORM_FIELDS(NumberSubtractCore4Controller, m_drawCharacterComponent, m_spriteButtonSource, m_leftNumberParent, m_rightNumberParent,
                    m_leftNumberText, m_karaText, m_rightNumberText, m_torutoText, m_questionText, m_remainText, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn)
};

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore4
