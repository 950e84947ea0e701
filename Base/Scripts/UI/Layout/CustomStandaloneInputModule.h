#pragma once
#include "Platform/Core/Component.h"

namespace Platform {
class Node;
}

namespace MyProject {

// Tells which node the last event of a pointer was over; the work screens ask it whether the first
// finger is on one of their nodes. Sits beside the event system.
class CustomStandaloneInputModule final : public Platform::Component {
public:
    // Nothing when the pointer has no event data yet.
    Platform::Node* GetLastPointerNode(int pointerId) const;
    // The mouse.
    Platform::Node* GetLastPointerNode() const;
    // The first current touch's finger, or the mouse when there is no touch.
    Platform::Node* GetLastPointerNodeByFirstPointerId() const;
};

}  // namespace MyProject
