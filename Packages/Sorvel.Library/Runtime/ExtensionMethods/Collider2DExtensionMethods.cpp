/*
 * Forwards overlap queries and collision ignoring to the platform's 2D physics once
 * EngineObjectGuard has checked the receiver. The one-argument OverlapCollider goes through the
 * filtered one, so both share a single check.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Collider2DExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/ContactFilter2D.h"
#include "Platform/Physics/Physics2D.h"

namespace Sorvel::Collider2DExtensionMethods {

std::vector<Platform::Collider2D*> OverlapCollider(const Platform::Collider2D* self) {
    return OverlapCollider(self, Platform::ContactFilter2D{});
}

std::vector<Platform::Collider2D*> OverlapCollider(const Platform::Collider2D* self, const Platform::ContactFilter2D& filter) {
    std::vector<Platform::Collider2D*> results;
    EngineObjectGuard::Require(self).OverlapCollider(filter, results);
    return results;
}

void IgnoreCollision(const Platform::Collider2D* self, const Platform::Collider2D* other, bool ignore) {
    // Both guards run before the physics call. C++ leaves their order open, so with two bad
    // colliders either error may come first.
    Platform::Physics2D::IgnoreCollision(EngineObjectGuard::Require(self), EngineObjectGuard::Require(other), ignore);
}

}  // namespace Sorvel::Collider2DExtensionMethods
