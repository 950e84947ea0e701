#pragma once
#include <climits>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/UI/PointerEventData.h"

namespace Platform {

class Camera;

// Finds what a pointer is over. The event system asks every registered ray caster and sorts all hits:
// higher camera depth first, then sortOrderPriority, renderOrderPriority, sorting layer, sorting order,
// depth (within one root), distance (nearest first).
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // nullptr: hits are in screen space (overlay canvases).
    virtual Camera* eventCamera() const = 0;
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    // Hits of casters with the same root compare by depth.
    virtual const IRaycaster* rootRaycaster() const { return this; }
};

// A ray caster component: registered with the event system while enabled.
class BaseRaycaster : public Component, public IRaycaster {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
