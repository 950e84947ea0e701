/*
 * Reports the colliders merged into a composite, while the shapes themselves stay with those
 * contributors.
 */
#include "Platform/Physics/CompositeCollider2D.h"

#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/PhysicsWorldImpl.h"

namespace Platform {

namespace {
const struct Registration {
    Registration() { TypeRegistry::Register<CompositeCollider2D>("CompositeCollider2D", {"Collider2D"}); }
} s_registration;
}  // namespace

// The sync comes first so the list reflects current membership; an unregistered composite gives an
// empty list.
std::vector<Collider2D*> CompositeCollider2D::GetContributors() const {
    if (!SyncWorld()) return {};
    return World()->Impl().ContributorsOf(*this);
}

void CompositeCollider2D::GetShapes(std::vector<ColliderShape2D>& /*out*/) const {}

}  // namespace Platform
