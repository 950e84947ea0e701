#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/ICollisionHandler2D.h"

namespace Platform {
class Collider2D;
}

namespace Sorvel {

// Tells when this object's collider comes to lie wholly inside a collider it overlaps (a tray), and
// when it stops doing so.
class BoundsContainsCollision final : public CacheableBehaviour, public Platform::ICollisionHandler2D {
public:
    Platform::Event<Platform::Collider2D*>& OnEnter() { return m_onEnter; }
    Platform::Event<Platform::Collider2D*>& OnExit() { return m_onExit; }

    void OnTriggerStay2D(Platform::Collider2D* other) override;
    void OnTriggerExit2D(Platform::Collider2D* other) override;

private:
    Platform::Ref<Platform::Collider2D> m_collider2D;  // on this node, set by the template
    // The colliders this one lies wholly inside, each remembered on its own: with one flag for all,
    // an object inside one tray and over the edge of another would enter and leave on every step.
    std::vector<Platform::Ref<Platform::Collider2D>> m_hits;
    Platform::Event<Platform::Collider2D*> m_onEnter;
    Platform::Event<Platform::Collider2D*> m_onExit;
    PLATFORM_FIELDS(BoundsContainsCollision, m_collider2D)
};

}  // namespace Sorvel
