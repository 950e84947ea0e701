/*
 * Rewrites a reference so that its strokes follow the order and directions of a drawing. Reorder
 * splits both into strokes, reduces each stroke to a few evenly spaced marks, and compares every
 * drawn stroke with every reference stroke, forwards and backwards. The cheaper direction goes
 * into a square cost matrix, and CheapestAssignment picks the pairing with the lowest total. The
 * reference strokes are then emitted in drawn order, reversed where the backward comparison won.
 */
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/DrawnOrder.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool::DrawnOrder {

namespace {

// Where each stroke's points begin and end in a contiguous sequence.
std::vector<std::span<const FeaturePoint>> Strokes(std::span<const FeaturePoint> points) {
    std::vector<std::span<const FeaturePoint>> strokes;
    size_t begin = 0;
    // Running one past the last point lets the same branch close the final stroke.
    for (size_t k = 1; k <= points.size(); ++k)
        if (k == points.size() || points[k].touchIndex != points[k - 1].touchIndex) {
            strokes.push_back(points.subspan(begin, k - begin));
            begin = k;
        }
    return strokes;
}

// Five points evenly along a stroke's length, its ends included: enough to tell which way a closed
// loop went round.
constexpr int kMarks = 5;
std::array<CGPoint, kMarks> Marks(std::span<const FeaturePoint> stroke) {
    using CGPointExtensionMethods::distanceTo;
    double length = 0.0;
    for (size_t k = 1; k < stroke.size(); ++k) length += distanceTo(stroke[k - 1].point, stroke[k].point);
    std::array<CGPoint, kMarks> marks;
    // The position is kept from one mark to the next: targets only grow, so the stroke is walked
    // once.
    size_t k = 0;
    double walked = 0.0;
    for (int m = 0; m < kMarks; ++m) {
        // For a length of 0.8 the targets are 0, 0.2, 0.4, 0.6 and 0.8.
        const double target = length * m / (kMarks - 1);
        while (k + 1 < stroke.size() && walked + distanceTo(stroke[k].point, stroke[k + 1].point) < target) walked += distanceTo(stroke[k].point, stroke[k + 1].point), ++k;
        // Reached by a stroke of one point, whose marks all coincide, or when rounding carries the
        // walk to the end.
        if (k + 1 >= stroke.size()) {
            marks[m] = stroke.back().point;
            continue;
        }
        const double step = distanceTo(stroke[k].point, stroke[k + 1].point);
        // Repeated points make a step of zero length, which must not be divided by.
        const double t = step > 0.0 ? std::clamp((target - walked) / step, 0.0, 1.0) : 0.0;
        const CGPoint& p = stroke[k].point;
        const CGPoint& q = stroke[k + 1].point;
        marks[m] = CGPoint(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
    }
    return marks;
}

double Cost(const std::array<CGPoint, kMarks>& drawn, const std::array<CGPoint, kMarks>& reference, bool backwards) {
    double cost = 0.0;
    // Backwards pairs mark 0 with 4, 1 with 3, and so on, as if the reference had been written
    // from its end.
    for (int m = 0; m < kMarks; ++m) cost += CGPointExtensionMethods::squareDistanceTo(drawn[m], reference[backwards ? kMarks - 1 - m : m]);
    return cost;
}

}  // namespace

// Adds one row at a time and, if needed, moves earlier rows to other columns along the cheapest
// chain. Costs 4, 1 / 2, 3 give {1, 0}: a total of 3 instead of 7.
std::vector<int> CheapestAssignment(std::span<const double> costs, int size) {
    // The Hungarian method with potentials, rows and columns counted from 1.
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> u(size + 1, 0.0), v(size + 1, 0.0);
    // An owner of 0 means the column is free; way[c] is the column visited before c on the
    // cheapest chain.
    std::vector<int> owner(size + 1, 0), way(size + 1, 0);
    for (int row = 1; row <= size; ++row) {
        // Column 0 is not a real one: it holds the row being placed, so the search can start from
        // it like from any owned column.
        owner[0] = row;
        int column = 0;
        std::vector<double> least(size + 1, infinity);
        std::vector<bool> used(size + 1, false);
        do {
            used[column] = true;
            const int r = owner[column];
            double delta = infinity;
            int next = 0;
            for (int c = 1; c <= size; ++c) {
                if (used[c]) continue;
                const double reduced = costs[static_cast<size_t>((r - 1) * size + (c - 1))] - u[r] - v[c];
                if (reduced < least[c]) {
                    least[c] = reduced;
                    way[c] = column;
                }
                if (least[c] < delta) {
                    delta = least[c];
                    next = c;
                }
            }
            // Shifting the potentials by delta makes the next column's reduced cost zero while
            // pairs already made stay at zero, so the search can go on from there.
            for (int c = 0; c <= size; ++c) {
                if (used[c]) {
                    u[owner[c]] += delta;
                    v[c] -= delta;
                } else {
                    least[c] -= delta;
                }
            }
            column = next;
        } while (owner[column] != 0);
        // A free column was reached: going back along way, each column takes over the row of the
        // one before it, until the new row has left column 0.
        do {
            const int previous = way[column];
            owner[column] = owner[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<int> assignment(size, 0);
    for (int c = 1; c <= size; ++c) assignment[owner[c] - 1] = c - 1;
    return assignment;
}

std::optional<std::vector<FeaturePoint>> Reorder(std::span<const FeaturePoint> drawing, std::span<const FeaturePoint> reference) {
    if (drawing.empty() || reference.empty()) return std::nullopt;
    const std::vector<std::span<const FeaturePoint>> drawn = Strokes(drawing), strokes = Strokes(reference);
    // The assignment needs a square matrix, and each stroke must find exactly one partner.
    if (drawn.size() != strokes.size()) return std::nullopt;
    const int n = static_cast<int>(strokes.size());
    std::vector<std::array<CGPoint, kMarks>> drawnMarks, referenceMarks;
    for (int k = 0; k < n; ++k) drawnMarks.push_back(Marks(drawn[k])), referenceMarks.push_back(Marks(strokes[k]));
    std::vector<double> costs(static_cast<size_t>(n) * n);
    std::vector<bool> backwards(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double forward = Cost(drawnMarks[i], referenceMarks[j], false), reversed = Cost(drawnMarks[i], referenceMarks[j], true);
            costs[static_cast<size_t>(i * n + j)] = std::min(forward, reversed);
            // A tie counts as forward, so a stroke of a single point is never reversed.
            backwards[static_cast<size_t>(i * n + j)] = reversed < forward;
        }
    const std::vector<int> assignment = CheapestAssignment(costs, n);
    bool same = true;
    // One stroke out of place or reversed is enough to need a rebuilt reference.
    for (int i = 0; i < n; ++i) same = same && assignment[i] == i && !backwards[static_cast<size_t>(i * n + i)];
    if (same) return std::nullopt;

    std::vector<FeaturePoint> reordered;
    reordered.reserve(reference.size());
    for (int i = 0; i < n; ++i) {
        const std::span<const FeaturePoint> stroke = strokes[assignment[i]];
        if (!backwards[static_cast<size_t>(i * n + assignment[i])]) {
            // Strokes are renumbered by their place in the drawing; sample numbers and angles stay
            // valid because the direction is unchanged.
            for (const FeaturePoint& p : stroke) reordered.emplace_back(i, p.index, p.point, p.angleFrom, p.angleTo);
            continue;
        }
        // Drawn from its end: the points the other way, their sample numbers counted from the end; their
        // directions are not carried over.
        const int32_t last = stroke.back().index;
        // Sample numbers 0, 4, 9 come out as 0, 5, 9, so they still rise from 0 along the reversed
        // stroke.
        for (auto p = stroke.rbegin(); p != stroke.rend(); ++p) reordered.emplace_back(i, last - p->index, p->point, FeaturePoint::kNoAngle, FeaturePoint::kNoAngle);
    }
    return reordered;
}

}  // namespace MyProject::MojiDevTool::DrawnOrder
