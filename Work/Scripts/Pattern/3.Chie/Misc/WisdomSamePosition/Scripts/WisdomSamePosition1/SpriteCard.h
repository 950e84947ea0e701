#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragTextShadow.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"

namespace MyProject::WisdomSamePosition1 {

// A character card of the character version, dragged into a cell of the empty box; its shadow shows the
// same character.
class SpriteCard final : public Sorvel::CacheableBehaviour, public IHasSortingOrder {
public:
    using IsCorrect = std::function<bool(DropComponent*)>;
    using OnDrop = std::function<void(DropComponent*)>;

    // A right drop settles on the target, which takes no other; a wrong one (a target that fails the
    // test) or none sends the card home, and only the wrong one calls onIncorrect. No end-of-drag call.
    void Setup(const std::string& text, const Platform::Color& color, IsCorrect onIsCorrect, std::function<void()> onBeginDrag, OnDrop onCorrect,
               OnDrop onIncorrect);
    void SetCanDrag(bool canDrag) { m_collider2D->SetEnabled(canDrag); }
    void SetSortingOrder(int sortingOrder) override { m_sortingGroup->SetSortingOrder(sortingOrder); }

    Platform::Ref<Platform::TextMesh> m_characterText;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    Platform::Ref<DragTextShadow> m_dragShadow;

    PLATFORM_FIELDS(SpriteCard, m_characterText, m_collider2D, m_dragComponent, m_sortingGroup, m_dragShadow)
};

}  // namespace MyProject::WisdomSamePosition1
