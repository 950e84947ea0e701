/*
 * Declares the two kinds of picture group the task is built from: one that only shows its
 * pictures, and one that can be dragged. Both keep the buttons they made and hand them out by
 * reference, so that a right drop can gather the two lists into one. Neither decides what a drop
 * leads to; that is left to the callbacks passed in.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject::NumberSelectTotalCount3 {

// The given group: its pictures only, rows of five, no tap action.
class TopPanel final : public Sorvel::CacheableBehaviour {
public:
    // Must run before SpriteButtons() is used, since the list is empty until then.
    void Setup(int visibleCount, const std::shared_ptr<Platform::Sprite>& commonSprite);
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    // The button from which the pictures are cloned.
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_parent;
    // Kept as a field here with a value for each axis, while an answer panel gets one number for
    // both from its caller.
    glm::vec2 m_layoutSpacing{1.0f, 1.0f};
    PLATFORM_FIELDS(TopPanel, m_spriteButtonSource, m_parent, m_layoutSpacing)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

// A draggable answer: a small group with its count, right on the drop target when it completes the target.
class AnswerPanel final : public Sorvel::CacheableBehaviour, public IHasSortingOrder {
public:
    using DropDelegate = DragComponentBase::DropDelegate;
    // The caller decides whether this answer is right and passes the result in. The two drop
    // callbacks are taken by value and moved on to the drag component, and column is the row
    // length for the pictures.
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, bool isCorrect, std::function<void()> onBeginDrag,
               DropDelegate onCorrect, DropDelegate onIncorrect, int column);
    // Called through IHasSortingOrder, so that code ordering several panels need not know this
    // type.
    void SetSortingOrder(int sortingOrder) override;
    // The reference stays tied to this panel, and a new Setup replaces what it shows.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSimple;
    Platform::Ref<Platform::Node> m_base;
    Platform::Ref<Platform::TextBase> m_countText;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    // May be left empty, unlike the other references, which Setup uses without a test.
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    PLATFORM_FIELDS(AnswerPanel, m_spriteButtonSimple, m_base, m_countText, m_collider2D, m_dragComponent, m_sortingGroup)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectTotalCount3
