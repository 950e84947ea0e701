#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetOrAddComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"

namespace MyProject {

// Mirrors its node's local x for a left-handed child, once, from the position recorded before any
// mirroring, so a second one on the node does not flip it back.
class LeftHandedComponent final : public Sorvel::CacheableBehaviour {
public:
    // Whether the current child is left-handed; the running engine's, kept across scenes until set again.
    static bool IsLeft();
    static void SetIsLeft(bool value);

    bool IsApplied() const { return m_isApplied; }
    void Awake() override;

private:
    bool m_isApplied = false;
    Sorvel::GetOrAddComponentCache<Sorvel::DefaultTransform> m_defaultTransform;
};

// Marks a node of a layout that mirrors for left-handed children; works call Setup on each mark.
class LeftHandedMarkComponent final : public Sorvel::CacheableBehaviour {
public:
    // Adds a LeftHandedComponent, which mirrors the node at once when IsLeft is set.
    void Setup();
};

}  // namespace MyProject
