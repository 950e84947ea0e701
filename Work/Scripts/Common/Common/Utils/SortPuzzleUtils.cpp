#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include <cmath>
#include <limits>
#include "Platform/Core/Exceptions.h"

namespace MyProject::SortPuzzleUtils {

int NearestIndex(std::span<const glm::vec3> positions, float target) {
    if (positions.empty()) throw Platform::InvalidOperationException("NearestIndex needs at least one position");
    float nearest = std::numeric_limits<float>::max();
    for (const glm::vec3& p : positions) nearest = std::min(nearest, std::abs(p.x - target));
    for (size_t i = 0; i < positions.size(); ++i)
        if (std::abs(std::abs(positions[i].x - target) - nearest) < 0.001f) return static_cast<int>(i);
    return 0;
}

}  // namespace MyProject::SortPuzzleUtils
