/*
 * Sets the look of sprite renderers, singly or by list, and measures their size and edges. Most
 * list setters either loop over the single-renderer form or guard each entry themselves, while the
 * per-index ones fetch their value through PerIndexList. Two different sizes are in play: the
 * setters write the draw size, whereas the getters derive width and height from the world bounds.
 * The edge functions combine those bounds with the transform's position, and the list measures at
 * the end use positions alone.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PerIndexList.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/SpriteRenderer.h"

// Per-list appearance and edge measures of sprite renderers. Plain forms need a live receiver;
// the IfNotNull forms skip an absent or destroyed one. Sizes are the world bounds.
namespace Sorvel::SpriteRendererExtensionMethods {

using RendererList = std::vector<Platform::SpriteRenderer*>;

// Entries are guarded one at a time inside the loop, not up front, so if the guard throws midway
// the earlier renderers already have the new sprite. The other list setters work the same way.
inline void SetSprite(const RendererList& self, const std::shared_ptr<Platform::Sprite>& sprite) {
    for (auto* r : self) EngineObjectGuard::Require(r).SetSprite(sprite);
}
// The loop runs over the renderers, so surplus sprites are never read. What a sprite list that is
// too short yields is up to PerIndexList::At.
inline void SetSprite(const RendererList& self, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites) {
    for (size_t i = 0; i < self.size(); ++i) EngineObjectGuard::Require(self[i]).SetSprite(PerIndexList::At(sprites, i));
}

// The colour is read, changed and written back as a whole, so red, green and blue stay as they
// were.
inline void SetAlpha(Platform::SpriteRenderer* self, float alpha) {
    auto& r = EngineObjectGuard::Require(self);
    Platform::Color c = r.color();
    c.a = alpha;
    r.SetColor(c);
}
inline void SetAlpha(const RendererList& self, float alpha) {
    for (auto* r : self) SetAlpha(r, alpha);
}
// Renderer i gets colour i, paired as in the per-index SetSprite.
inline void SetColor(const RendererList& self, const std::vector<Platform::Color>& colors) {
    for (size_t i = 0; i < self.size(); ++i) EngineObjectGuard::Require(self[i]).SetColor(PerIndexList::At(colors, i));
}
inline void SetColor(const RendererList& self, const Platform::Color& color) {
    for (auto* r : self) EngineObjectGuard::Require(r).SetColor(color);
}
inline void SetColorIfNotNull(Platform::SpriteRenderer* self, const Platform::Color& color) {
    if (!Platform::IsNull(self)) self->SetColor(color);
}
// The reverse of SetAlpha: red, green and blue come from the argument and alpha from the renderer.
// Passing (1, 0, 0, 1) to a renderer whose alpha is 0.3 sets (1, 0, 0, 0.3), so a running fade is
// not disturbed.
inline void SetColorWithoutAlphaIfNotNull(Platform::SpriteRenderer* self, const Platform::Color& color) {
    if (Platform::IsNull(self)) return;
    Platform::Color c = color;
    c.a = self->color().a;
    self->SetColor(c);
}

// Draw size (the tiled or sliced size).
inline void SetSize(Platform::SpriteRenderer* self, const glm::vec2& size) { EngineObjectGuard::Require(self).SetSize(size); }
inline void SetSize(Platform::SpriteRenderer* self, float x, float y) { SetSize(self, glm::vec2(x, y)); }
inline void SetSize(const RendererList& self, const glm::vec2& size) {
    for (auto* r : self) SetSize(r, size);
}
// The other axis is read back from size(), the draw size, and not from GetHeight, which measures
// world bounds and would write a different quantity into it. With a draw size of 4 by 2, an x of 6
// gives 6 by 2.
inline void SetSizeX(Platform::SpriteRenderer* self, float x) { SetSize(self, x, EngineObjectGuard::Require(self).size().y); }
inline void SetSizeY(Platform::SpriteRenderer* self, float y) { SetSize(self, EngineObjectGuard::Require(self).size().x, y); }
inline void SetSizeX(const RendererList& self, float x) {
    for (auto* r : self) SetSizeX(r, x);
}
inline void SetSizeY(const RendererList& self, float y) {
    for (auto* r : self) SetSizeY(r, y);
}
inline void SetMaskInteraction(const RendererList& self, Platform::SpriteMaskInteraction interaction) {
    for (auto* r : self) EngineObjectGuard::Require(r).SetMaskInteraction(interaction);
}
inline void SetMaterial(const RendererList& self, const std::shared_ptr<Platform::Material>& material) {
    for (auto* r : self) EngineObjectGuard::Require(r).SetMaterial(material);
}

// extents holds half the size on each axis, hence the doubling: an extent of 1.5 is a width of 3.
inline float GetWidth(const Platform::SpriteRenderer* self) { return EngineObjectGuard::Require(self).bounds().extents.x * 2.0f; }
inline float GetHeight(const Platform::SpriteRenderer* self) { return EngineObjectGuard::Require(self).bounds().extents.y * 2.0f; }
inline float GetWidthHalf(const Platform::SpriteRenderer* self) { return GetWidth(self) * 0.5f; }
inline float GetHeightHalf(const Platform::SpriteRenderer* self) { return GetHeight(self) * 0.5f; }
inline glm::vec2 GetSize(const Platform::SpriteRenderer* self) { return {GetWidth(self), GetHeight(self)}; }

// x, y is the renderer's pivot position, not its lower-left corner.
inline Platform::Rect GetWorldEdge(const Platform::SpriteRenderer* self) {
    const glm::vec3 p = EngineObjectGuard::Require(self).transform()->Position();
    return {p.x, p.y, GetWidth(self), GetHeight(self)};
}
// The four world edges lie half a size either side of the position from GetWorldEdge. At x 5 with
// width 4, left is 3 and right is 7.
inline float GetWorldLeft(const Platform::SpriteRenderer* self) { return GetWorldEdge(self).x - GetWidthHalf(self); }
inline float GetWorldRight(const Platform::SpriteRenderer* self) { return GetWorldEdge(self).x + GetWidthHalf(self); }
inline float GetWorldBottom(const Platform::SpriteRenderer* self) { return GetWorldEdge(self).y - GetHeightHalf(self); }
inline float GetWorldTop(const Platform::SpriteRenderer* self) { return GetWorldEdge(self).y + GetHeightHalf(self); }

// The local position with the world bounds size.
inline Platform::Rect GetLocalEdge(const Platform::SpriteRenderer* self) {
    const glm::vec3 p = EngineObjectGuard::Require(self).transform()->LocalPosition();
    return {p.x, p.y, GetWidth(self), GetHeight(self)};
}
inline float GetLocalLeft(const Platform::SpriteRenderer* self) { return GetLocalEdge(self).x - GetWidthHalf(self); }
inline float GetLocalRight(const Platform::SpriteRenderer* self) { return GetLocalEdge(self).x + GetWidthHalf(self); }
inline float GetLocalBottom(const Platform::SpriteRenderer* self) { return GetLocalEdge(self).y - GetHeightHalf(self); }
inline float GetLocalTop(const Platform::SpriteRenderer* self) { return GetLocalEdge(self).y + GetHeightHalf(self); }

// One x per renderer, in list order and with duplicates kept. Each entry passes the guard inside
// GetWorldEdge.
inline std::vector<float> GetWorldEdgeX(const RendererList& self) {
    std::vector<float> xs;
    xs.reserve(self.size());
    for (auto* r : self) xs.push_back(GetWorldEdge(r).x);
    return xs;
}
// The spread of the world x positions; 0 for an empty or one-element list.
inline float GetWidth(const RendererList& self) {
    const auto xs = GetWorldEdgeX(self);
    // minmax_element returns the end iterator for an empty range, which must not be dereferenced
    // below.
    if (xs.empty()) return 0.0f;
    // Only the outermost positions matter, not the renderers' own widths or the list order: x
    // values of 2, 7 and 3 give 7 - 2 = 5, and GetCenterX then returns 2.5.
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    return std::abs(*hi - *lo);
}
// Half the spread of the positions (callers rely on this, not on the midpoint).
inline float GetCenterX(const RendererList& self) { return GetWidth(self) * 0.5f; }

}  // namespace Sorvel::SpriteRendererExtensionMethods
