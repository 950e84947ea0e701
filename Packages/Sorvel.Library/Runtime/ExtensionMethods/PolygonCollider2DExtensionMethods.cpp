/*
 * Rebuilds a collider's outline from the physics shapes of a sprite, given directly or through its
 * renderer.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PolygonCollider2DExtensionMethods.h"
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace Sorvel::PolygonCollider2DExtensionMethods {

void UpdateFromSprite(Platform::PolygonCollider2D* self, const Platform::Sprite* sprite) {
    auto& collider = EngineObjectGuard::Require(self);
    if (!sprite) throw Platform::NullReferenceException();
    const int count = sprite->GetPhysicsShapeCount();
    // The path count is set first so that each index written below exists; a sprite without shapes
    // leaves the collider with no paths.
    collider.SetPathCount(count);
    std::vector<glm::vec2> buffer;
    for (int i = 0; i < count; ++i) {
        sprite->GetPhysicsShape(i, buffer);
        collider.SetPath(i, buffer);
    }
}

void UpdateFromSprite(Platform::PolygonCollider2D* self, const Platform::SpriteRenderer* renderer) {
    // A renderer without a sprite passes null on, and the other overload throws for it.
    UpdateFromSprite(self, EngineObjectGuard::Require(renderer).sprite().get());
}

}  // namespace Sorvel::PolygonCollider2DExtensionMethods
