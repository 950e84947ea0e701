#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula3 {

// Three picture cards, one per number of a whole subtraction, dragged from the top of their column
// onto the numbers they fit; once all lie, the taken pictures vanish from the left card and the rest
// are counted to the result.
class NumberSubtractFormula3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static constexpr int kSlotCount = 3;
    const std::vector<DraggableNumberSpriteCard*>& NumberCards() const { return m_numberCards; }

private:
    struct Context;
    std::vector<DropComponent*> DropComponents() const;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int slot, DraggableNumberSpriteCard* card);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_resultNumberText;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;  // on the left number, the right number and the result
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::Node> m_leftRightSpriteButtonParent;
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberSubtractFormula3Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_resultNumberText,
                    m_dropComponents, m_numberCardSource, m_dragTutorial, m_leftRightSpriteButtonParent,
                    m_numberCardLayoutSpacings)

    std::vector<DraggableNumberSpriteCard*> m_numberCards;
};

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula3
