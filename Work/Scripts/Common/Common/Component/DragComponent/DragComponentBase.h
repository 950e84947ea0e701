#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/EventInterfaces.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragState.h"

namespace Platform {
class Collider2D;
}

namespace MyProject {

class DragShadowBase;
class DropComponent;
class WorkArea;

// What the single and the multiple drag share: the gate, the finger that holds the piece, its home,
// the shadow, and the moves to a target or back home.
class DragComponentBase : public Sorvel::CacheableBehaviour,
                          public Platform::IPointerDownHandler,
                          public Platform::IDragHandler,
                          public Platform::IPointerUpHandler {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    using IsCorrectDelegate = std::function<bool(DropComponent*)>;
    using DropDelegate = std::function<void(DropComponent*)>;

    // World position where a piece dropped right settles; the target's own position when not set.
    std::function<glm::vec2(DropComponent*)> OnGetCorrectPosition;

    glm::vec2 DefaultLocalPosition() const { return m_defaultLocalPosition; }
    void SetDefaultLocalPosition(glm::vec2 position) { m_defaultLocalPosition = position; }
    void ResetDefaultLocalPosition() { m_defaultLocalPosition = localPositionXY(); }

    // While set, the dragged piece stays wholly inside the area (its collider's box, else its centre).
    void SetWorkArea(const WorkArea& workArea);

    const DragState& State() const { return m_state; }
    bool IsMoving() const;

    ~DragComponentBase() override;

protected:
    DragComponentBase();
    void OnDestroy() override { m_tween.Kill(); }

    // Finds the shadow, takes the current place as home and keeps the collider.
    void SetupBase(Platform::Collider2D* collider2D);
    // The press passed the gate: this finger holds the piece, the shadow is shown, a move is stopped.
    bool BeginDrag(const Platform::PointerEventData& eventData);
    // Drag and release count only from the finger that holds the piece.
    bool IsHeldBy(const Platform::PointerEventData& eventData) const;
    void EndDrag() { m_state.SetCanDrag(false); }
    // The piece's world place, kept inside the work area when one is set (z 0).
    void MoveTo(glm::vec2 world);
    // Every drop target under the piece's collider, in the physics engine's order.
    std::vector<DropComponent*> Targets() const;
    // Glides onto the target, which then takes no other piece.
    void Settle(DropComponent* target);
    void ReturnHome();
    void ShowShadow();
    void HideShadow();
    Platform::Collider2D* Collider() const;

    DragState m_state;

private:
    Platform::Ref<DragShadowBase> m_dragShadow;
    glm::vec2 m_defaultLocalPosition{0.0f};
    Platform::Ref<Platform::Collider2D> m_collider2D;
    Platform::Tween m_tween;
    std::unique_ptr<WorkArea> m_workArea;
};

}  // namespace MyProject
