/*
 * Breaks a straight line between grid points into the short pieces between neighbouring points on
 * it. GetLines finds the points and GetLineDatas joins each to the next, so lines of different
 * lengths can be compared piece by piece.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Work/Scripts/Common/Core/DrawPoint/Stage/IPointDot.h"

namespace MyProject::DrawPoint {

namespace {

constexpr float kGridTolerance = 0.001f;

bool NearInteger(float value) { return std::abs(value - std::round(value)) <= kGridTolerance; }

}  // namespace

const std::vector<Platform::Color>& DrawPointUtils::Colors() {
    static const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetColors(ColorTypes);
    return colors;
}

std::vector<glm::ivec2> DrawPointUtils::GetLines(glm::ivec2 start, glm::ivec2 end) {
    const int dx = end.x - start.x, dy = end.y - start.y;
    // Stepping along the longer axis moves that coordinate by exactly one each time, so no grid
    // point on the segment is passed over.
    const int n = std::max(std::abs(dx), std::abs(dy));
    // Also keeps the divisions below from dividing by zero.
    if (n == 0) return {start};
    // Single precision: up to DrawPointStageData::MAX_SIZE points a side no rounding moves a point across the band.
    const float sx = static_cast<float>(dx) / static_cast<float>(n), sy = static_cast<float>(dy) / static_cast<float>(n);
    std::vector<glm::ivec2> points;
    // From (0, 0) to (4, 2) the steps are 1 and 0.5: y is 0.5 at i = 1 and 1.5 at i = 3, so the
    // points kept are (0, 0), (2, 1) and (4, 2).
    for (int i = 0; i <= n; ++i) {
        const float x = sx * static_cast<float>(i) + static_cast<float>(start.x);
        if (!NearInteger(x)) continue;
        const float y = sy * static_cast<float>(i) + static_cast<float>(start.y);
        if (!NearInteger(y)) continue;
        // Rounded before the cast, which would otherwise cut a value just under 2 down to 1.
        points.emplace_back(static_cast<int>(std::round(x)), static_cast<int>(std::round(y)));
    }
    return points;
}

std::vector<DrawPointStageLineData> DrawPointUtils::GetLineDatas(glm::ivec2 start, glm::ivec2 end) {
    const std::vector<glm::ivec2> points = GetLines(start, end);
    std::vector<DrawPointStageLineData> lines;
    for (size_t k = 0; k + 1 < points.size(); ++k) lines.emplace_back(points[k], points[k + 1]);
    return lines;
}

std::vector<DrawPointStageLineData> DrawPointUtils::GetLineDatas(const IPointDot& startDot, const IPointDot& endDot) {
    return GetLineDatas(startDot.Point(), endDot.Point());
}

}  // namespace MyProject::DrawPoint
