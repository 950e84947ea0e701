/*
 * Declares the draggable card, which keeps its number and picture renderers from Setup so that
 * drops can be checked and answers animated later. Setup has to come first, since the number is 0
 * and the renderer list is empty until then.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"

namespace MyProject::NumberSelectOrderFew1 {

// A card with a numeral and as many pictures, dragged onto the slot of its place in the order.
class NumberCard final : public Sorvel::CacheableBehaviour, public IHasSortingOrder {
public:
    using DropDelegate = DragComponentBase::DropDelegate;
    // number sets both the numeral and how many pictures are cloned. onIsCorrect judges a drop
    // target, and onCorrect or onIncorrect handles the outcome.
    void Setup(int number, const std::shared_ptr<Platform::Sprite>& commonSprite, DragComponentBase::IsCorrectDelegate onIsCorrect,
               std::function<void()> onBeginDrag, DropDelegate onCorrect, DropDelegate onIncorrect);
    // Animates the pictures only; it neither locks the card nor reports a miss.
    void PlayAnswer(bool isCorrect);
    // Lets the cards be reordered as a group when one of them is picked up.
    void SetSortingOrder(int sortingOrder) override;
    void SetCanDrag(bool canDrag);
    bool CanDrag() const;
    int Number() const { return m_number; }
    const std::vector<Platform::SpriteRenderer*>& SpriteRenderers() const { return m_spriteRenderers; }
    DragComponent* Drag() const { return m_dragComponent.Get(); }

private:
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<Platform::Node> m_spriteRendererParent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    glm::vec2 m_layoutSpacing{0.55f, 0.55f};
    // Only the scene references and the spacing are listed; the two members below are filled by
    // Setup.
    PLATFORM_FIELDS(NumberCard, m_numberText, m_spriteRendererParent, m_spriteRendererSource, m_collider2D, m_dragComponent, m_sortingGroup,
                    m_layoutSpacing)

    std::vector<Platform::SpriteRenderer*> m_spriteRenderers;
    // 0 matches no slot, because CheckRows refuses counts below 1.
    int m_number = 0;
};

}  // namespace MyProject::NumberSelectOrderFew1
