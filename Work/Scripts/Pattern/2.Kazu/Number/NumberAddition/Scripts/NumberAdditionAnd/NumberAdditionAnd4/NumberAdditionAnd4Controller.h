#pragma once
#include <array>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd4 {

// Three picture groups (left, right, total) over a formula of three empty slots; the child drags the
// column's number cards, top first, into the slot whose group has that many. Then the groups are
// counted, the left and right ones merge and are counted with the total. The row's "tasks"
// (WorkNumberAddition1Master) give the totals, its "problems" the problems.
class NumberAdditionAnd4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<DraggableNumberCard*>& NumberCards() const { return m_numberCards; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, DraggableNumberCard* card);

    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    std::vector<Platform::Ref<Platform::Node>> m_spriteParents;  // left, right, total
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;  // left, right, total
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::TextBase> m_plusText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_toText;  // faded out when the groups merge
    glm::vec2 m_spriteButtonLayoutSpacings{1.0f, 1.0f};
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberAdditionAnd4Controller, m_correctPlayers, m_spriteParents, m_spriteButtonSource, m_dropComponents, m_numberCardSource,
                    m_dragTutorial, m_plusText, m_equalText, m_toText, m_spriteButtonLayoutSpacings,
                    m_numberCardLayoutSpacings)

    std::vector<DraggableNumberCard*> m_numberCards;
};

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd4
