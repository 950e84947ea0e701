/*
 * Turns the physics overlap reports into enter and exit events for full containment, by comparing
 * bounds on each stay report. m_hits remembers the colliders already announced, so an event goes
 * out only when the state changes. Losing the contact altogether ends the containment too.
 */
#include "Base/Scripts/Work/Input/BoundsContainsCollision.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BoundsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(BoundsContainsCollision, BoundsContainsCollision);

void BoundsContainsCollision::OnTriggerStay2D(Platform::Collider2D* other) {
    // The first contact is left to the stay report that follows it.
    const Platform::Collider2D* self = m_collider2D.Get();
    if (!self) throw Platform::NullReferenceException("BoundsContainsCollision: m_collider2D is not set");
    if (!other) return;
    // The other collider is the container and this one the content; bounds are compared, not exact
    // outlines.
    const bool isHit = BoundsExtensionMethods::Contains(other->bounds(), self->bounds());
    // The entry must also be alive, so one left by a destroyed collider is not mistaken for a new
    // collider at the same address.
    auto it = std::find_if(m_hits.begin(), m_hits.end(), [other](const auto& hit) { return hit.Raw() == other && hit; });
    const bool wasHit = it != m_hits.end();
    if (isHit == wasHit) return;
    if (isHit) {
        // The list changes before the event, here and on exit, so a handler that leads back into
        // this object finds the new state.
        m_hits.emplace_back(other);
        m_onEnter.Invoke(other);
    } else {
        m_hits.erase(it);
        m_onExit.Invoke(other);
    }
}

void BoundsContainsCollision::OnTriggerExit2D(Platform::Collider2D* other) {
    // A collider destroyed during a report comes as null: whatever held it is left.
    auto gone = [other](const Platform::Ref<Platform::Collider2D>& hit) { return other ? hit.Raw() == other : !hit; };
    auto it = std::find_if(m_hits.begin(), m_hits.end(), gone);
    // A collider that was touched but did not contain this one has no entry, so it raises no exit.
    if (it == m_hits.end()) return;
    m_hits.erase(it);
    m_onExit.Invoke(other);
}

}  // namespace Sorvel
