#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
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
class WorkRow;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore11 {

// The left number's pictures and the total: the child drags the card that completes the total onto
// the drop area. A wrong card is the card's own miss.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the cards offer the right
// number and one more below the row's "choices_below"; the title is the row's.
class NumberAdditionCore11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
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
