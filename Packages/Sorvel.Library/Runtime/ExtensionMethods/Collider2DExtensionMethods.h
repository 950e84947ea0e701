#pragma once
#include <vector>

namespace Platform {
class Collider2D;
struct ContactFilter2D;
}  // namespace Platform

// Overlap queries and collision ignoring for any 2D collider. A receiver must be present and alive.
namespace Sorvel::Collider2DExtensionMethods {

// With a default filter, which sets no option and so leaves trigger colliders out.
std::vector<Platform::Collider2D*> OverlapCollider(const Platform::Collider2D* self);
std::vector<Platform::Collider2D*> OverlapCollider(const Platform::Collider2D* self, const Platform::ContactFilter2D& filter);
void IgnoreCollision(const Platform::Collider2D* self, const Platform::Collider2D* other, bool ignore = true);

}  // namespace Sorvel::Collider2DExtensionMethods
