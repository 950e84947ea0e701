/*
 * Finds the middle of the axis-aligned box around 3D points by growing a low and a high corner in
 * one pass.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector3ExtensionMethods.h"

#include <algorithm>
#include "Platform/Core/Exceptions.h"

namespace Sorvel::Vector3ExtensionMethods {

glm::vec3 GetCenter(std::span<const glm::vec3> self) {
    if (self.empty()) throw Platform::InvalidOperationException("Sequence contains no elements.");
    // Seeding both corners from a real point keeps the origin from stretching the box.
    glm::vec3 lo = self[0];
    glm::vec3 hi = self[0];
    for (const glm::vec3& p : self) {
        for (int axis = 0; axis < 3; ++axis) {
            lo[axis] = std::min(lo[axis], p[axis]);
            hi[axis] = std::max(hi[axis], p[axis]);
        }
    }
    return (lo + hi) / 2.0f;
}

}  // namespace Sorvel::Vector3ExtensionMethods
