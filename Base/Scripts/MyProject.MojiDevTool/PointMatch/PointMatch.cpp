#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "Base/Scripts/MyProject.MojiDevTool/Data/CGPointExtensionMethods.h"

namespace MyProject::MojiDevTool {

std::string Node::ToString() const {
    return std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(distance) + "," + (isDone ? "True" : "False");
}

MatchedPointPair::MatchedPointPair(const FeaturePoint& source, std::vector<FeaturePoint> destinations_) : destinations(std::move(destinations_)) {
    double total = 0.0;
    for (const FeaturePoint& d : destinations) total += CGPointExtensionMethods::squareDistanceTo(d.point, source.point);
    score = destinations.empty() ? 0.0 : total / static_cast<double>(destinations.size());
}

namespace {

// Whether the step in from a cell of cost `previous` is the cell's cheapest so far (its cost is
// negative until a step is taken); on equal costs the cheaper predecessor, then the one considered
// first. Takes it when so.
bool TakeStep(double& cost, double& fromCost, double previous, double distance) {
    const double through = previous + distance;
    if (!(cost < 0.0 || through < cost || (through == cost && previous < fromCost))) return false;
    cost = through;
    fromCost = previous;
    return true;
}

}  // namespace

namespace PointMatchUtils {

Node getNode(PointMatchNodeMap& cells, std::span<const FeaturePoint> a, std::span<const FeaturePoint> b, int32_t i, int32_t j) {
    Node& cell = cells.At(i, j);
    if (cell.distance < 0.0) cell = Node(i, j, CGPointExtensionMethods::squareDistanceTo(a[static_cast<size_t>(i)].point, b[static_cast<size_t>(j)].point));
    return cell;
}

}  // namespace PointMatchUtils

PointMatchNodeMap PointMatchStartMatchingJob::Run(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b) {
    if (a.empty() || b.empty()) return PointMatchNodeMap();
    PointMatchNodeMap cells(a.size(), b.size());
    const int32_t lastI = static_cast<int32_t>(a.size()) - 1;
    const int32_t lastJ = static_cast<int32_t>(b.size()) - 1;

    // The steps only ever go up in i and j, so the lowest-cost-first search settles every cell at
    // the cost of its cheapest step in: filling the grid in order gives the same costs and paths at a
    // fraction of the work. A cell's from is the step in with the lowest cost; on equal costs the
    // cheaper predecessor (the one the search settles first), then the diagonal, then (i-1, j).
    for (int32_t j = 0; j <= lastJ; ++j) {
        const CGPoint& bj = b[static_cast<size_t>(j)].point;
        for (int32_t i = 0; i <= lastI; ++i) {
            Node& cell = cells.At(i, j);
            cell = Node(i, j, CGPointExtensionMethods::squareDistanceTo(a[static_cast<size_t>(i)].point, bj));
            cell.isDone = true;
            if (i == 0 && j == 0) {
                cell.cost = cell.distance;
                continue;
            }
            double fromCost = 0.0;
            auto consider = [&](int32_t fi, int32_t fj) {
                if (fi < 0 || fj < 0 || !TakeStep(cell.cost, fromCost, cells.At(fi, fj).cost, cell.distance)) return;
                cell.fromI = fi;
                cell.fromJ = fj;
            };
            consider(i - 1, j - 1);
            consider(i - 1, j);
            consider(i, j - 1);
        }
    }
    return cells;
}

std::vector<Node> PointMatchGetResultNodesJob::Run(PointMatchNodeMap& cells, std::span<const FeaturePoint> a, std::span<const FeaturePoint> b) {
    using PointMatchUtils::getNode;
    const Node start = getNode(cells, a, b, 0, 0);
    const Node end = getNode(cells, a, b, static_cast<int32_t>(a.size()) - 1, static_cast<int32_t>(b.size()) - 1);
    std::vector<Node> path{end};
    if (end != start) {
        int32_t fromI = end.fromI, fromJ = end.fromJ;
        while (fromI != -1 || fromJ != -1) {
            const Node cell = getNode(cells, a, b, fromI, fromJ);
            path.push_back(cell);
            if (cell == start) break;
            fromI = cell.fromI;
            fromJ = cell.fromJ;
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<MatchedPointPair> PointMatchGetPairsJob::Run(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b, std::span<const Node> path) {
    std::vector<MatchedPointPair> pairs;
    pairs.reserve(path.size());
    const FeaturePoint* source = nullptr;
    std::vector<FeaturePoint> destinations;
    int32_t previousIndex = 0;
    for (const Node& cell : path) {
        const FeaturePoint& reference = b[static_cast<size_t>(cell.j)];
        if (!source) {
            source = &reference;
        } else if (reference.index != previousIndex) {
            pairs.emplace_back(*source, std::move(destinations));
            destinations.clear();
            source = &reference;
        }
        destinations.push_back(a[static_cast<size_t>(cell.i)]);
        previousIndex = reference.index;
    }
    if (source) pairs.emplace_back(*source, std::move(destinations));
    return pairs;
}

namespace PointMatch {

PointMatchResult startMatching(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b) {
    PointMatchResult result;
    // Nothing to align: a score that is not a number, which the recogniser passes over.
    if (a.empty() || b.empty()) {
        result.score = std::nan("");
        return result;
    }
    {
        PointMatchNodeMap cells = PointMatchStartMatchingJob::Run(a, b);
        const std::vector<Node> path = PointMatchGetResultNodesJob::Run(cells, a, b);
        result.pairs = PointMatchGetPairsJob::Run(a, b, path);
    }
    double total = 0.0;
    result.maxScore = 0.0;
    result.minScore = 1.0;
    for (const MatchedPointPair& pair : result.pairs) {
        total += pair.score;
        result.maxScore = std::max(result.maxScore, pair.score);
        result.minScore = std::min(result.minScore, pair.score);
    }
    result.score = total / static_cast<double>(result.pairs.size());
    return result;
}

double matchScore(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b) {
    if (a.empty() || b.empty()) return std::nan("");
    const size_t width = a.size();
    // The costs and steps of PointMatchStartMatchingJob, with the same comparisons in the same order.
    enum Step : uint8_t { kStart, kDiagonal, kUp, kLeft };
    thread_local std::vector<double> costs;
    thread_local std::vector<uint8_t> steps;
    costs.assign(width * b.size(), -1.0);
    steps.assign(width * b.size(), kStart);
    for (size_t j = 0; j < b.size(); ++j) {
        const CGPoint& bj = b[j].point;
        for (size_t i = 0; i < width; ++i) {
            const double distance = CGPointExtensionMethods::squareDistanceTo(a[i].point, bj);
            double& cost = costs[i + width * j];
            if (i == 0 && j == 0) {
                cost = distance;
                continue;
            }
            double fromCost = 0.0;
            auto consider = [&](bool exists, size_t from, Step step) {
                if (exists && TakeStep(cost, fromCost, costs[from], distance)) steps[i + width * j] = step;
            };
            consider(i > 0 && j > 0, (i - 1) + width * (j - 1), kDiagonal);
            consider(i > 0, (i - 1) + width * j, kUp);
            consider(j > 0, i + width * (j - 1), kLeft);
        }
    }
    // The path back from the last cell, then forward in runs of equal reference index, as the pairs.
    thread_local std::vector<std::pair<uint32_t, uint32_t>> path;
    path.clear();
    size_t i = width - 1, j = b.size() - 1;
    while (true) {
        path.emplace_back(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
        const uint8_t step = steps[i + width * j];
        if (step == kStart) break;
        if (step != kLeft) --i;
        if (step != kUp) --j;
    }
    double total = 0.0;
    size_t pairs = 0;
    const CGPoint* source = nullptr;
    double pairTotal = 0.0;
    size_t pairCount = 0;
    int32_t previousIndex = 0;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const FeaturePoint& reference = b[it->second];
        if (!source) {
            source = &reference.point;
        } else if (reference.index != previousIndex) {
            total += pairTotal / static_cast<double>(pairCount);
            ++pairs;
            pairTotal = 0.0;
            pairCount = 0;
            source = &reference.point;
        }
        pairTotal += CGPointExtensionMethods::squareDistanceTo(a[it->first].point, *source);
        ++pairCount;
        previousIndex = reference.index;
    }
    total += pairTotal / static_cast<double>(pairCount);
    ++pairs;
    return total / static_cast<double>(pairs);
}

double matchScoreLowerBound(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b) {
    if (a.empty() || b.empty()) return std::nan("");
    // A run's points are all measured against its first (the pair's source); the path reaches every
    // run through at least one point of a.
    double total = 0.0;
    size_t runs = 0;
    for (size_t j = 0; j < b.size(); ++j) {
        if (j > 0 && b[j].index == b[j - 1].index) continue;
        double nearest = std::numeric_limits<double>::max();
        for (const FeaturePoint& p : a) nearest = std::min(nearest, CGPointExtensionMethods::squareDistanceTo(p.point, b[j].point));
        total += nearest;
        ++runs;
    }
    return total / static_cast<double>(runs);
}

}  // namespace PointMatch

}  // namespace MyProject::MojiDevTool
