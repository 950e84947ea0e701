#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadow.h"

namespace MyProject {

class WorkArea;

// The drag piece a work's template places: a picture with its shadow on a DragComponent. Picking it
// up sends BeginDragSignal (the work's voices stop, the hint hand goes); a wrong drop counts a
// miss on the running host (WorkMiss::Count). What is right stays the work's to say.
class DragPiece final : public Sorvel::CacheableBehaviour {
public:
    struct Callbacks {
        DragComponent::IsCorrectDelegate onIsCorrect = {};
        DragComponent::DropDelegate onCorrect = {};
        DragComponent::DropDelegate onIncorrect = {};
        DragComponent::DropDelegate onEndDrag = {};
    };

    // A null sprite keeps the template's picture.
    void Setup(std::shared_ptr<Platform::Sprite> sprite, Callbacks callbacks);
    // Keeps the piece inside the work while it is dragged.
    void SetWorkArea(const WorkArea& workArea);
    // A piece that cannot be touched; it still finishes a move it has begun.
    void SetCanDrag(bool canDrag);

    DragComponent* Drag() const { return m_dragComponent.Get(); }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Ref<DragComponent> m_dragComponent;
    Platform::Ref<DragShadow> m_dragShadow;
    PLATFORM_FIELDS(DragPiece, m_spriteRenderer, m_collider2D, m_dragComponent, m_dragShadow)
};

}  // namespace MyProject
