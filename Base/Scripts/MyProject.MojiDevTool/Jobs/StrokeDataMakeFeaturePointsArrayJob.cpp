/*
 * Thins each stroke to its feature points by repeated splitting. Execute gathers one stroke at a
 * time, and makeFeaturePointsArray keeps its two ends and lets makeFeaturePoints fill in between.
 * That recursion asks searchFeaturePoint for the best sample between two kept points and then
 * treats both halves the same way. Directions to the neighbours can be computed only once the
 * stroke's list is complete.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Jobs/StrokeDataMakeFeaturePointsArrayJob.h"

#include <cmath>
#include <optional>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool {

namespace {

using namespace CGPointExtensionMethods;

struct Candidate {
    FeaturePoint point;
    double value;
};

// The sample between a and b farthest from their chord; the small second term prefers, among
// nearly equal ones, the sample farther from the nearer end.
std::optional<Candidate> searchFeaturePoint(const std::vector<CGPoint>& stroke, int32_t touchIndex, const FeaturePoint& a, const FeaturePoint& b) {
    // Neighbouring samples have nothing between them; this also ends the recursion, since each
    // split narrows the index range.
    if (b.index - a.index < 2) return std::nullopt;
    // Squared, because it is compared with squared distances below.
    constexpr double same = CGPoint::kEpsilon * CGPoint::kEpsilon;
    std::optional<Candidate> best;
    double bestValue = 0.0;
    for (int32_t k = a.index + 1; k < b.index; ++k) {
        const CGPoint p = stroke[static_cast<size_t>(k)];
        // A sample on top of either end would add a duplicate point, with no usable direction to
        // it.
        if (squareDistanceTo(p, a.point) < same || squareDistanceTo(p, b.point) < same) continue;
        const double v = distanceToLine(p, a.point, b.point) + std::min(distanceTo(a.point, p), distanceTo(b.point, p)) / 1000.0;
        // A NaN value fails the comparison and so never wins.
        if (v > bestValue) {
            bestValue = v;
            best = Candidate{FeaturePoint(touchIndex, k, p, FeaturePoint::kNoAngle, FeaturePoint::kNoAngle), v};
        }
    }
    return best;
}

void makeFeaturePoints(const std::vector<CGPoint>& stroke, int32_t touchIndex, const FeaturePoint& a, const FeaturePoint& b, bool mayFinish,
                       double distance1, double distance2, std::vector<FeaturePoint>& out) {
    const std::optional<Candidate> found = searchFeaturePoint(stroke, touchIndex, a, b);
    // With mayFinish false the distance2 test is skipped, so a long chord is split even when its
    // samples lie almost on it. It still stops when no candidate is left.
    if (!found || (found->value < distance2 && mayFinish)) return;
    const FeaturePoint& c = found->point;
    // Left half, split point, right half: this order appends the points in drawing order without
    // sorting. Each half may finish only if its own chord is no longer than distance1.
    makeFeaturePoints(stroke, touchIndex, a, c, distanceTo(c.point, a.point) <= distance1, distance1, distance2, out);
    out.push_back(c);
    makeFeaturePoints(stroke, touchIndex, c, b, distanceTo(c.point, b.point) <= distance1, distance1, distance2, out);
}

void makeFeaturePointsArray(const std::vector<CGPoint>& stroke, int32_t touchIndex, double distance1, double distance2, std::vector<FeaturePoint>& result) {
    const int32_t n = static_cast<int32_t>(stroke.size());
    std::vector<FeaturePoint> list;
    const FeaturePoint start(touchIndex, 0, stroke.front(), FeaturePoint::kNoAngle, FeaturePoint::kNoAngle);
    const FeaturePoint end(touchIndex, n - 1, stroke.back(), FeaturePoint::kNoAngle, FeaturePoint::kNoAngle);
    list.push_back(start);
    // A stroke of at most five samples whose ends are within distance1 keeps just its ends.
    // Otherwise the first split is forced, as a closed loop has a short chord however large it is.
    if (distanceTo(start.point, end.point) > distance1 || n > 5) makeFeaturePoints(stroke, touchIndex, start, end, false, distance1, distance2, list);
    // A one-sample stroke therefore yields two equal points, both with index 0.
    list.push_back(end);

    const size_t m = list.size();
    for (size_t k = 0; k < m; ++k) {
        // The first point has no incoming direction and the last no outgoing one; both are marked
        // with kNoAngle.
        const double from = k == 0 ? FeaturePoint::kNoAngle : angleTo(list[k - 1].point, list[k].point);
        const double to = k + 1 == m ? FeaturePoint::kNoAngle : angleTo(list[k].point, list[k + 1].point);
        result.emplace_back(list[k], from, to);
    }
}

}  // namespace

void StrokeDataMakeFeaturePointsArrayJob::Execute() {
    result.clear();
    result.reserve(points.size());
    if (points.empty()) return;
    const int32_t last = points.back().touchIndex;
    std::vector<CGPoint> stroke;
    for (int32_t s = 0; s <= last; ++s) {
        stroke.clear();
        for (const StrokePoint& p : points)
            if (p.touchIndex == s) stroke.push_back(p.point);
        // Missing stroke numbers are skipped and the later strokes keep their own numbers.
        if (stroke.empty()) continue;
        makeFeaturePointsArray(stroke, s, distance1, distance2, result);
    }
}

std::vector<FeaturePoint> StrokeDataMakeFeaturePointsArrayJob::Run(std::span<const StrokePoint> points, double distance1, double distance2) {
    StrokeDataMakeFeaturePointsArrayJob job{points, distance1, distance2, {}};
    job.Execute();
    return std::move(job.result);
}

}  // namespace MyProject::MojiDevTool
