/*
 * Wraps one draggable group of pictures behind a small interface for filling it, setting its draw
 * order and opening or closing it for dragging. The order of play is kept outside the panel:
 * NumberCountByTwo1Controller opens panels in turn, and on a drop closes the panel and gives it a
 * new sorting order.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"

namespace MyProject::NumberCountByTwo {

// A panel of two, five or ten pictures the child drags onto the drop area.
class AnswerPanel final : public Sorvel::CacheableBehaviour, public IHasSortingOrder {
public:
    using DropDelegate = DragComponentBase::DropDelegate;
    // NumberCountByTwo1Controller passes true for isCorrect and the same callback for both
    // outcomes, so either one adds the group to the count.
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, bool isCorrect, std::function<void()> onBeginDrag, DropDelegate onCorrect,
               DropDelegate onIncorrect);
    void SetSortingOrder(int order) override;
    // Closed again after a drop, so one group is not counted twice.
    void SetCanDrag(bool canDrag);
    bool CanDrag() const;

private:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<Platform::Node>> m_layouts;
    Platform::Ref<Platform::TextMesh> m_countText;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    PLATFORM_FIELDS(AnswerPanel, m_spriteRenderers, m_layouts, m_countText, m_collider2D, m_dragComponent, m_sortingGroup)
};

}  // namespace MyProject::NumberCountByTwo
