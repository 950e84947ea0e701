#pragma once
#include "Platform/Physics/Collision2D.h"

namespace Platform {

// Contact reports, for a component to implement beside Component. The physics world calls the
// components of the collider's node and of its rigidbody's node after each step (disabled ones too, so
// a report can switch one back on), and at once when a touching collider goes away. Hooks are optional.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;

    // other is nullptr in an exit report when the other collider was destroyed during a report.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Platform
