#pragma once
#include <cstdint>
#include "Platform/UI/IRaycaster.h"

namespace Platform {

// Ray casts pointers against the 2D colliders of the world through the camera on its node: the
// screen point becomes a world point on the z = 0 plane and every collider there is a hit, sorted by
// its renderer's sorting layer and order, then by distance from the camera.
class Physics2DRaycaster final : public BaseRaycaster {
public:
    uint32_t eventMask() const { return static_cast<uint32_t>(m_eventMask); }
    void SetEventMask(uint32_t mask) { m_eventMask = mask; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    int64_t m_eventMask = 0xFFFFFFFF;
};

}  // namespace Platform
