/*
 * Walks the samples once and, wherever two neighbours of the same stroke lie farther apart than
 * spacing, inserts points on the straight line between them before copying the later one.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataFillGapsJob.h"

#include <cmath>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool {

std::vector<StrokePoint> StrokeDataFillGapsJob::Run(std::span<const StrokePoint> points, double spacing) {
    std::vector<StrokePoint> result;
    result.reserve(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        if (k > 0 && points[k].touchIndex == points[k - 1].touchIndex) {
            const CGPoint a = points[k - 1].point, b = points[k].point;
            const double gap = CGPointExtensionMethods::distanceTo(a, b);
            // A gap that is not a number gets no samples.
            const double pieces = gap > spacing ? std::ceil(gap / spacing) : 1.0;
            // A gap of 0.25 with spacing 0.1 makes 3 pieces, so two samples go in at 1/3 and 2/3;
            // they carry the earlier sample's frame.
            for (int step = 1; step < static_cast<int>(pieces); ++step)
                result.emplace_back(points[k].touchIndex, points[k - 1].frame, a + (b - a) * (step / pieces));
        }
        result.push_back(points[k]);
    }
    return result;
}

}  // namespace MyProject::MojiDevTool
