/*
 * Decides whether a query leaves a collider out because of its trigger flag, layer or depth.
 */
#include "Platform/Physics/ContactFilter2D.h"

#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"

namespace Platform {

bool ContactFilter2D::IsFilteringTrigger(const Collider2D& collider) const { return !useTriggers && collider.isTrigger(); }

bool ContactFilter2D::IsFilteringLayerMask(const Collider2D& collider) const {
    if (!useLayerMask) return false;
    int layer = collider.GetNode()->Layer();
    // The range test comes before the shift, which is undefined from 32 up. With mask 4, layer 2
    // gives (4 >> 2) & 1 = 1 and passes; layer 3 gives 0.
    return layer < 0 || layer > 31 || ((layerMask >> layer) & 1u) == 0;
}

bool ContactFilter2D::IsFilteringDepth(const Collider2D& collider) const {
    if (!useDepth) return false;
    float z = collider.GetNode()->Position().z;
    return z < minDepth || z > maxDepth;
}

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    return !IsFilteringTrigger(collider) && !IsFilteringLayerMask(collider) && !IsFilteringDepth(collider);
}

}  // namespace Platform
