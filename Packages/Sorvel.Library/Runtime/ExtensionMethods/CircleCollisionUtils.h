#pragma once
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Sorvel::CircleCollisionUtils {

// Touching circles count as a hit.
inline bool IsHit(const glm::vec2& position1, float radius1, const glm::vec2& position2, float radius2) {
    const glm::vec2 d = position2 - position1;
    const float r = radius1 + radius2;
    return glm::dot(d, d) <= r * r;
}

}  // namespace Sorvel::CircleCollisionUtils
