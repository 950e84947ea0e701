/*
 * Turns a sprite's first physics shape into a closed spline: SetOutline reads the corners, puts
 * them at z = 0 and hands them to SetKnots, which rewrites the container's spline.
 */
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"

#include <string>
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Spline/SplineContainer.h"

namespace MyProject::OutlineSpline {

std::vector<glm::vec2> Corners(const Platform::Sprite& sprite) {
    std::vector<glm::vec2> points;
    // Without a shape the list stays empty, so the check below rejects that sprite as well: 0
    // corners throw just as 2 do, 3 pass.
    if (sprite.GetPhysicsShapeCount() > 0) sprite.GetPhysicsShape(0, points);
    if (static_cast<int>(points.size()) < MIN_OUTLINE_POINTS)
        throw Platform::InvalidOperationException("picture " + sprite.Name() + " has no outline of " + std::to_string(MIN_OUTLINE_POINTS) + " corners");
    return points;
}

void SetKnots(Platform::SplineContainer& container, const std::vector<glm::vec3>& points) {
    Platform::Spline& spline = container.spline();
    spline.Clear();
    for (const glm::vec3& p : points) spline.Add(Platform::BezierKnot(p));
    spline.SetClosed(true);
}

void SetOutline(Platform::SplineContainer& container, const Platform::Sprite& sprite) {
    std::vector<glm::vec3> points;
    // Corners throws before SetKnots clears anything, so a rejected sprite leaves the old spline
    // in place.
    for (glm::vec2 p : Corners(sprite)) points.emplace_back(p, 0.0f);
    SetKnots(container, points);
}

}  // namespace MyProject::OutlineSpline
