/*
 * Sets the size of box colliders, by one side or from a sprite's bounds, passing the collider
 * through EngineObjectGuard first and leaving its offset alone.
 */
#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PerIndexList.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"

namespace Sorvel::BoxCollider2DExtensionMethods {

inline void SetSizeX(Platform::BoxCollider2D* self, float x) {
    auto& box = EngineObjectGuard::Require(self);
    // The size is set as a pair, so the side that stays is read back first.
    box.SetSize({x, box.size().y});
}
inline void SetSizeY(Platform::BoxCollider2D* self, float y) {
    auto& box = EngineObjectGuard::Require(self);
    box.SetSize({box.size().x, y});
}
// The sprite's bounds size in its local units; the offset stays.
inline void SetSizeFromSprite(Platform::BoxCollider2D* self, const Platform::Sprite* sprite) {
    auto& box = EngineObjectGuard::Require(self);
    if (!sprite) throw Platform::NullReferenceException();
    const Platform::Bounds b = sprite->bounds();
    // Extents are half sizes: 0.5 by 1 gives a box of 1 by 2.
    box.SetSize({b.extents.x * 2.0f, b.extents.y * 2.0f});
}
// Pairs collider and sprite by index; the collider count sets the number of steps, so surplus
// sprites go unused.
inline void SetSizeFromSprite(const std::vector<Platform::BoxCollider2D*>& self, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) SetSizeFromSprite(self[i], PerIndexList::At(sprites, i).get());
}

}  // namespace Sorvel::BoxCollider2DExtensionMethods
