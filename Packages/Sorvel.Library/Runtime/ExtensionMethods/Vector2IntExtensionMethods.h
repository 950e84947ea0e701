#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

namespace Sorvel::Vector2IntExtensionMethods {

// Negation wraps for the most negative value instead of overflowing.
inline glm::ivec2 InvertX(glm::ivec2 self) { return {static_cast<int>(0u - static_cast<uint32_t>(self.x)), self.y}; }
inline glm::ivec2 InvertY(glm::ivec2 self) { return {self.x, static_cast<int>(0u - static_cast<uint32_t>(self.y))}; }

}  // namespace Sorvel::Vector2IntExtensionMethods
