#pragma once
#include <vector>
#include "Platform/Physics/Collider2D.h"

namespace Platform {

// Takes the shapes of the colliders on its node and below it that are marked usedByComposite and
// reports them as one collider, on its own body (the nearest Rigidbody2D, else a static body). Its
// trigger flag, material and layer replace theirs; their own offsets and transforms stay.
class CompositeCollider2D final : public Collider2D {
public:
    // The colliders whose shapes it carries now.
    std::vector<Collider2D*> GetContributors() const;

    // Has no shapes of its own.
    void GetShapes(std::vector<ColliderShape2D>& out) const override;
};

}  // namespace Platform
