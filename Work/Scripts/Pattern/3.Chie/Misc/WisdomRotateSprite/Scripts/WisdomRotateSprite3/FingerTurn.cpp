/*
 * Angle arithmetic in degrees, without state, for turning a picture by finger and for refusing
 * offsets that would start it matching.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite3/FingerTurn.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace MyProject::WisdomRotateSprite3 {

// -30 gives 330 and 370 gives 10; for a tiny negative x rounding can give exactly 360.
float Normalize360(float x) { return std::clamp(x - std::floor(x / 360.0f) * 360.0f, 0.0f, 360.0f); }

float SignedAngle(glm::vec2 u, glm::vec2 v) {
    const float lengths = std::sqrt(glm::dot(u, u) * glm::dot(v, v));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)) * 57.29578f;
    return u.x * v.y - u.y * v.x >= 0.0f ? angle : -angle;
}

bool Matches(float angle, float correctAngle, float threshold) { return std::abs(angle - correctAngle) < threshold; }

std::string AnglesFault(const std::vector<int>& startAngles, const std::vector<int>& offsets, float threshold) {
    if (startAngles.empty()) return "names no start angle";
    if (offsets.empty()) return "names no offset";
    for (const int offset : offsets) {
        // An offset of -3 wraps to 357, so with a threshold of 5 it is refused just as 3 is.
        const float apart = Normalize360(static_cast<float>(offset));
        if (apart < threshold || apart > 360.0f - threshold)
            return "has offset " + std::to_string(offset) + ": the pictures would start matching";
    }
    return "";
}

}  // namespace MyProject::WisdomRotateSprite3
