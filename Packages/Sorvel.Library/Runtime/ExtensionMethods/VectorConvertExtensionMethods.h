#pragma once
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Conversions between the 2D and 3D, float and integer vector kinds.
namespace Sorvel::VectorConvertExtensionMethods {

inline glm::vec3 ToVector3(glm::vec2 self) { return {self.x, self.y, 0.0f}; }
inline glm::vec3 ToVector3(glm::ivec2 self) { return {static_cast<float>(self.x), static_cast<float>(self.y), 0.0f}; }
inline glm::ivec3 ToVector3Int(glm::ivec2 self) { return {self.x, self.y, 0}; }
inline glm::vec2 ToVector2(glm::ivec2 self) { return {static_cast<float>(self.x), static_cast<float>(self.y)}; }
inline glm::vec2 ToVector2(glm::ivec3 self) { return {static_cast<float>(self.x), static_cast<float>(self.y)}; }
inline glm::vec2 ToVector2(glm::vec3 self) { return {self.x, self.y}; }
// Truncated toward zero, not rounded.
inline glm::ivec2 ToVector2Int(glm::vec3 self) { return {static_cast<int>(self.x), static_cast<int>(self.y)}; }
inline glm::ivec2 ToVector2Int(glm::ivec3 self) { return {self.x, self.y}; }

// Each point as (x, y, 0), same order and length.
inline std::vector<glm::vec3> ToVector3(std::span<const glm::vec2> self) {
    std::vector<glm::vec3> result;
    result.reserve(self.size());
    for (const glm::vec2& p : self) result.push_back(ToVector3(p));
    return result;
}

}  // namespace Sorvel::VectorConvertExtensionMethods
