#pragma once
#include <glm/vec2.hpp>

namespace Platform {
struct Rect;
}  // namespace Platform

// Rectangles (x, y = lower-left corner) moved, shrunk and grown; every result is a new value.
namespace Sorvel::RectExtensionMethods {

// Reads x, y as the centre: (x - width / 2, y - height / 2, width, height).
Platform::Rect ToCenterRect(const Platform::Rect& self);
// position clamped into x..x + width and y..y + height.
glm::vec2 Clamp(const Platform::Rect& self, const glm::vec2& position);
// Keeps the centre.
Platform::Rect Shrink(const Platform::Rect& self, float size);
Platform::Rect Shrink(const Platform::Rect& self, const glm::vec2& size);
// Keeps the lower-left corner, not the centre.
Platform::Rect Expand(const Platform::Rect& self, float size);
Platform::Rect Expand(const Platform::Rect& self, const glm::vec2& size);

}  // namespace Sorvel::RectExtensionMethods
