/*
 * Answers hit tests for one dot through its circle collider, whose enabled state also records
 * whether the dot was reached. Access to the collider goes through Circle, which throws when the
 * reference is unset.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Marker/MarkerCollider.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ConnectTheDots {

PLATFORM_REGISTER_COMPONENT_SCOPED(MarkerCollider, ConnectTheDotsMarkerCollider, "ConnectTheDots::MarkerCollider");

Platform::CircleCollider2D& MarkerCollider::Circle() const {
    if (!m_collider) throw Platform::NullReferenceException("ConnectTheDots::MarkerCollider.m_collider");
    return *m_collider.Get();
}

void MarkerCollider::SetIsNext(bool isNext) { Circle().SetRadius(isNext ? NEXT_RADIUS : RADIUS); }

bool MarkerCollider::IsHit(float x, float y) const {
    // A collider out of the world has an empty box at the origin, which would hold (0, 0).
    if (!IsEnabled()) return false;
    // The box's own z is used, so only x and y decide. Corners count too: around a circle of world
    // radius 1 at the origin, (0.9, 0.9) is a hit.
    return Circle().bounds().Contains({x, y, Circle().bounds().center.z});
}

void MarkerCollider::Disable() { Circle().SetEnabled(false); }

bool MarkerCollider::IsEnabled() const { return Circle().IsActiveAndEnabled(); }

}  // namespace MyProject::ConnectTheDots
