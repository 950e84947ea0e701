#pragma once
#include <glm/vec2.hpp>

namespace Platform {

class Collider2D;
class Rigidbody2D;
class Node;

// What a ray met; reads false when it met nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // of the surface hit; against the ray for a ray that starts inside
    float distance = 0;      // from the origin
    float fraction = 0;      // of the ray's distance (an unbounded ray counts as 1e5 units)

    explicit operator bool() const { return collider != nullptr; }
    // The rigidbody's node, else the collider's node.
    Node* GetNode() const;
};

}  // namespace Platform
