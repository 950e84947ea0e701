/*
 * Declares the component behind the card-dragging subtraction: the serialized references supply
 * the templates, parents and formula signs, SetupAsync builds the task from them, and AnswerAsync
 * is run for each right drop.
 */
#pragma once
#include <memory>
#include <string>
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

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain3 {

// Three groups of pictures stand for a subtraction: the child drags three number cards, one at a time,
// into the formula's slots, and the taking away is played out when the formula is whole.
class NumberSubtractRemain3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Defined in the source file; a shared_ptr to it needs no more than this declaration.
    struct Context;
    // slotIndex counts the formula's places from 0 and indexes the picture groups as well.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int slotIndex, DraggableNumberCard* card);

    // Listed in formula order: entry k receives the pictures of sample number k.
    std::vector<Platform::Ref<Platform::Node>> m_spriteParents;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // Same order as m_spriteParents, since one slot index selects both the drop and its picture
    // group.
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    // Optional: set-up skips the tutorial when this is empty.
    Platform::Ref<DragTutorial> m_dragTutorial;
    // The two signs are dereferenced without a check in the explanation, so both must be assigned.
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_equalText;
    glm::vec2 m_spriteButtonLayoutSpacings{1.0f, 1.0f};
    float m_numberCardLayoutSpacings = 0.375f;
    // A field added above has to be named here too if it is to be serialized with the others.
    PLATFORM_FIELDS(NumberSubtractRemain3Controller, m_spriteParents, m_spriteButtonSource, m_dropComponents, m_numberCardSource, m_dragTutorial,
                    m_minusText, m_equalText, m_spriteButtonLayoutSpacings, m_numberCardLayoutSpacings)
};

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain3
