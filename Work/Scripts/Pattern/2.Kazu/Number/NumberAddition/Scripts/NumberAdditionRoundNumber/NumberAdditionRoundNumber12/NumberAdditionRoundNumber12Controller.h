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
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {

class WorkMixPatternSetupData;

namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber12 {

// Which two round tens make the total: three candidates, each a number with its pictures of ten (the
// two addends and one a ten away from one of them). "tap" (layout 12): picture buttons, both addends
// tapped in any order; "drag" (layout 14): cards dragged into two slots, a drag hint on the first task
// of missions 1 to 5. Then the addends' pictures gather and are counted.
class NumberAdditionRoundNumber12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices for addends left and right: a distractor k x step (k 1 to 9) that is no addend and is
    // within one step of either, with the two addends, shuffled.
    static std::vector<int> ChoiceNumbers(int leftNumber, int rightNumber, int step);

    const std::vector<NumberSpriteButton*>& NumberSpriteButtons() const { return m_numberSpriteButtons; }
    const std::vector<DraggableNumberSpriteCard*>& NumberCards() const { return m_numberCards; }

private:
    struct Context;
    void SetupButtons(const std::shared_ptr<Context>& context);
    void SetupCards(const std::shared_ptr<Context>& context, const WorkMixPatternSetupData& setupData);
    Platform::Task<> TapAsync(std::shared_ptr<Context> context, int index, NumberSpriteButton* button, int number);
    Platform::Task<> DropAsync(std::shared_ptr<Context> context, int slot, DraggableNumberSpriteCard* card);
    Platform::Task<> CompleteAsync(std::shared_ptr<Context> context, std::vector<SpriteButtonWithNumberSimple*> pictures);

    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_numberButtonLayoutSpacing{1.0f, 1.0f};
    float m_numberCardLayoutSpacings = 0.375f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 10;
    float m_correctSpriteButtonScale = 1;
    PLATFORM_FIELDS(NumberAdditionRoundNumber12Controller, m_numberSpriteButtonSource, m_numberCardSource, m_dropComponents, m_dragTutorial,
                    m_tweenFadeInOneShot, m_numberButtonLayoutSpacing, m_numberCardLayoutSpacings, m_correctSpriteButtonLayoutSpacing,
                    m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<NumberSpriteButton*> m_numberSpriteButtons;
    std::vector<DraggableNumberSpriteCard*> m_numberCards;
};

}  // namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber12
}  // namespace MyProject
