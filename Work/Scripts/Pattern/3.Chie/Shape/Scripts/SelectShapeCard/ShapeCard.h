#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/ShapePanel.h"

namespace Platform {
class Sprite;
}

namespace MyProject::SelectShape {

// A picture card over the plain picture of its own shape, to drag onto a shape panel.
class ShapeCard final : public Sorvel::CacheableBehaviour, public IHasSortingOrder {
public:
    using IsCorrect = std::function<bool(DropComponent*)>;
    using OnDrop = std::function<void(DropComponent*)>;

    // Right drops settle on the target, which takes no other; a wrong one (a target that fails the test)
    // or none sends the card home, and only the wrong one calls onIncorrect.
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const std::shared_ptr<Platform::Sprite>& whiteSprite, IsCorrect onIsCorrect,
               std::function<void()> onBeginDrag, OnDrop onCorrect, OnDrop onIncorrect);
    void SetCanDrag(bool canDrag) { m_collider2D->SetEnabled(canDrag); }
    void SetSortingOrder(int sortingOrder) override { m_sortingGroup->SetSortingOrder(sortingOrder); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_whiteSpriteRenderer;
    Platform::Ref<DragShadow> m_dragShadow;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    PLATFORM_FIELDS(ShapeCard, m_spriteRenderer, m_whiteSpriteRenderer, m_dragShadow, m_collider2D, m_dragComponent, m_sortingGroup)
};

}  // namespace MyProject::SelectShape
