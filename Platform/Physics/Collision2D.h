#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {

class Collider2D;
class Rigidbody2D;
class Node;

// One point of a touching contact, seen from the collider that receives the report.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // unit, from the other collider towards the receiving one
    float separation = 0;    // negative while the shapes overlap
    float normalImpulse = 0;
    float tangentImpulse = 0;
};

// A collision report from the receiving collider's side.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider; nullptr once it is destroyed
    Collider2D* otherCollider = nullptr;  // the receiving collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity relative to the receiving one, as it was before the step.
    glm::vec2 relativeVelocity{0.0f};
    // Empty in exit reports.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const;
    // The other side's rigidbody node, else its collider node.
    Node* GetNode() const;
};

}  // namespace Platform
