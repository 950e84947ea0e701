#pragma once
#include <functional>
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Input/BoundsContainsCollision.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {
class WorkArea;
}

namespace MyProject::MoveObjectCore {

// A physics object the child drags and drops; it tells when it comes to lie wholly inside a tray and
// when it leaves it. Held, it keeps the grab offset and is moved through its body, so it still
// pushes and is pushed.
class MoveObjectCore final : public Sorvel::CacheableBehaviour,
                             public Platform::IPointerDownHandler,
                             public Platform::IDragHandler,
                             public Platform::IPointerUpHandler {
public:
    using TrayDelegate = std::function<void(Platform::Collider2D*)>;

    void Setup(std::function<void()> onBeginDrag, std::function<void()> onEndDrag, TrayDelegate onEnterTray, TrayDelegate onExitTray);
    // While set, the held object stays wholly inside the area.
    void SetWorkArea(const WorkArea& workArea);

    ~MoveObjectCore() override;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Halt();

    Platform::Ref<Platform::Rigidbody2D> m_rigidbody2D;
    Platform::Ref<Sorvel::BoundsContainsCollision> m_collision;
    PLATFORM_FIELDS(MoveObjectCore, m_rigidbody2D, m_collision)

    glm::vec2 m_offset{0.0f};
    std::function<void()> m_onBeginDrag;
    std::function<void()> m_onEndDrag;
    uint64_t m_enterId = 0;
    uint64_t m_exitId = 0;
    std::unique_ptr<WorkArea> m_workArea;
};

}  // namespace MyProject::MoveObjectCore
