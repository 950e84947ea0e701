#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// Marks a collider's node as a place where a line may start.
class DragConnectDotBegin final : public Platform::Component {};
// Marks a collider's node as a place where a line may end.
class DragConnectDotEnd final : public Platform::Component {};

// A line end of a drag-connect screen: the colliders on its node and below make it hittable, the
// markers beside them say whether a line may start or end there. It belongs to the panel on its
// node or above.
class DragConnectDot final : public Sorvel::CacheableBehaviour {
public:
    enum class Kind { Begin, End };

    // Off: the dot takes no touch (a dot of a right pair).
    void SetCanTouch(bool canTouch);

    // The dot of that kind whose marked collider lies under the world point; the first the physics
    // engine reports, or none.
    static DragConnectDot* FindAt(glm::vec2 worldPoint, Kind kind);
};

}  // namespace MyProject
