#pragma once

namespace Platform {
class PolygonCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Sorvel::PolygonCollider2DExtensionMethods {

// One path per physics shape of the sprite, in shape order.
void UpdateFromSprite(Platform::PolygonCollider2D* self, const Platform::Sprite* sprite);
// With the renderer's current sprite.
void UpdateFromSprite(Platform::PolygonCollider2D* self, const Platform::SpriteRenderer* renderer);

}  // namespace Sorvel::PolygonCollider2DExtensionMethods
