/*
 * Finds the dot under a point by a linear search that compares the x and y distances separately.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerHit.h"
#include <cmath>

namespace MyProject::ConnectTheDots {

std::optional<int> FirstHit(std::span<const MarkerHitCircle> markers, glm::vec2 point) {
    // Edges count as hits: with centre (0, 0) and radius 0.5, the corner (0.5, 0.5) answers
    // although it lies about 0.71 away.
    for (const MarkerHitCircle& marker : markers)
        if (marker.enabled && std::abs(point.x - marker.center.x) <= marker.radius && std::abs(point.y - marker.center.y) <= marker.radius)
            return marker.number;
    return std::nullopt;
}

}  // namespace MyProject::ConnectTheDots
