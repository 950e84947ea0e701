/*
 * Looks up contact points by checked index and finds the node behind a collision report or a ray
 * hit.
 */
#include "Platform/Physics/Collision2D.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/RaycastHit2D.h"
#include "Platform/Physics/Rigidbody2D.h"

namespace Platform {

const ContactPoint2D& Collision2D::GetContact(int index) const {
    // Exit reports carry no contacts, so any index throws there.
    if (index < 0 || index >= contactCount()) throw IndexOutOfRangeException();
    return contacts[static_cast<size_t>(index)];
}

// Gives nullptr when neither a body nor a collider is left.
Node* Collision2D::GetNode() const {
    if (rigidbody) return rigidbody->GetNode();
    return collider ? collider->GetNode() : nullptr;
}

Node* RaycastHit2D::GetNode() const {
    if (rigidbody) return rigidbody->GetNode();
    return collider ? collider->GetNode() : nullptr;
}

}  // namespace Platform
