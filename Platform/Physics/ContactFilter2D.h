#pragma once
#include <cstdint>
#include <limits>

namespace Platform {

class Collider2D;

// Which colliders a query reports. A default filter filters nothing but trigger colliders, which it
// leaves out (useTriggers false); NoFilter() takes them too.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    bool useDepth = false;
    uint32_t layerMask = 0xFFFFFFFFu;
    // World z of the collider's node, inclusive.
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();

    static ContactFilter2D NoFilter() {
        ContactFilter2D f;
        f.useTriggers = true;
        return f;
    }
    ContactFilter2D& SetLayerMask(uint32_t mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
    ContactFilter2D& SetDepth(float min, float max) {
        minDepth = min;
        maxDepth = max;
        useDepth = true;
        return *this;
    }
    void ClearLayerMask() { useLayerMask = false; layerMask = 0xFFFFFFFFu; }
    void ClearDepth() { useDepth = false; minDepth = -std::numeric_limits<float>::infinity(); maxDepth = std::numeric_limits<float>::infinity(); }

    // True when the filter leaves the collider out for that reason.
    bool IsFilteringTrigger(const Collider2D& collider) const;
    bool IsFilteringLayerMask(const Collider2D& collider) const;
    bool IsFilteringDepth(const Collider2D& collider) const;
    // True when the collider passes every test.
    bool Accepts(const Collider2D& collider) const;
};

}  // namespace Platform
