#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore11 {

// The left number's pictures and the total: the child drags the card that completes the total onto
// the drop area. A wrong card is the card's own miss.
class NumberAdditionCore11Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    const std::vector<DraggableNumberSpriteCard*>& NumberCards() const { return m_numberCards; }
    const std::vector<SpriteButtonWithNumberSimple*>& LeftSpriteButtons() const { return m_leftSpriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberSpriteCard* card);

    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    float m_numberCardLayoutSpacings = 0;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1;
    PLATFORM_FIELDS(NumberAdditionCore11Controller, m_spriteButtonParent, m_leftNumberText, m_spriteButtonSource, m_numberCardSource, m_dropComponent,
                    m_dragTutorial, m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberCardLayoutSpacings,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<DraggableNumberSpriteCard*> m_numberCards;
    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore11
}  // namespace MyProject
