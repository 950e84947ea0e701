#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore14 {

// Three number cards and two drop areas: the child drags the two addends onto the drop areas, in
// either order.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the cards are the addends and
// a neighbour of one below the row's "choices_below"; the title is the row's.
class NumberAdditionCore14Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    // Exactly three cards, for the first three choices.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    const std::vector<DraggableNumberSpriteCard*>& NumberCards() const { return m_numberCards; }
    std::vector<DropComponent*> DropComponents() const;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int dropIndex, DraggableNumberSpriteCard* card);

    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    float m_numberCardLayoutSpacings = 0.375f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1;
    PLATFORM_FIELDS(NumberAdditionCore14Controller, m_dropComponents, m_numberCardSource, m_dragTutorial, m_tweenFadeInOneShot,
                    m_numberCardLayoutSpacings, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<DraggableNumberSpriteCard*> m_numberCards;
};

}  // namespace NumberAdditionCore::NumberAdditionCore14
}  // namespace MyProject
