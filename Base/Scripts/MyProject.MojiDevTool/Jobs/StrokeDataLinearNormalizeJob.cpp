#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataLinearNormalizeJob.h"

#include <algorithm>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool {

namespace {
// Below this extent a drawing counts as a dot; dividing by it would throw the points out of all bounds.
constexpr double kMinimumExtent = 1e-9;
}  // namespace

void StrokeDataLinearNormalizeJob::Execute() {
    // Starting inverted makes the extent the bounding box of points inside the unit square.
    double minX = 1.0, maxX = 0.0, minY = 1.0, maxY = 0.0;
    for (const StrokePoint& p : points) {
        minX = std::min(minX, p.point.x);
        maxX = std::max(maxX, p.point.x);
        minY = std::min(minY, p.point.y);
        maxY = std::max(maxY, p.point.y);
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    double dx, dy, scale;
    if (!(std::max(w, h) > kMinimumExtent)) {
        // A dot (or nothing) has no size to scale by: it is moved to the centre as it is.
        dx = (maxX + minX) / 2.0 - 0.5;
        dy = (maxY + minY) / 2.0 - 0.5;
        scale = 1.0;
    } else if (w > h) {
        dx = minX;
        dy = (maxY + minY) / 2.0 - w / 2.0;
        scale = 1.0 / w;
    } else {
        dx = (maxX + minX) / 2.0 - h / 2.0;
        dy = minY;
        scale = 1.0 / h;
    }
    result.clear();
    result.reserve(points.size());
    for (const StrokePoint& p : points) result.emplace_back(p.touchIndex, p.frame, CGPointExtensionMethods::normalize(p.point, dx, dy, scale));
}

std::vector<StrokePoint> StrokeDataLinearNormalizeJob::Run(std::span<const StrokePoint> points) {
    StrokeDataLinearNormalizeJob job{points, {}};
    job.Execute();
    return std::move(job.result);
}

}  // namespace MyProject::MojiDevTool
