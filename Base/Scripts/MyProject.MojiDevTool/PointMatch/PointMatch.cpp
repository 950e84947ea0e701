#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <tuple>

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

namespace PointMatchUtils {

Node getNode(PointMatchNodeMap& cells, std::span<const FeaturePoint> a, std::span<const FeaturePoint> b, int32_t i, int32_t j) {
    Node& cell = cells.At(i, j);
    if (cell.distance < 0.0) cell = Node(i, j, CGPointExtensionMethods::squareDistanceTo(a[static_cast<size_t>(i)].point, b[static_cast<size_t>(j)].point));
    return cell;
}

}  // namespace PointMatchUtils

PointMatchNodeMap PointMatchStartMatchingJob::Run(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b) {
    using PointMatchUtils::getNode;
    if (a.empty() || b.empty()) return PointMatchNodeMap();
    PointMatchNodeMap cells(a.size(), b.size());
    const int32_t lastI = static_cast<int32_t>(a.size()) - 1;
    const int32_t lastJ = static_cast<int32_t>(b.size()) - 1;

    Node start = getNode(cells, a, b, 0, 0);
    start.cost = start.distance;
    cells.At(0, 0) = start;
    Node end = getNode(cells, a, b, lastI, lastJ);
    end.cost = -1.0;
    cells.At(lastI, lastJ) = end;

    // Open cells by cost; equal costs leave in the order they were opened. Stale entries are skipped.
    using Entry = std::tuple<double, uint64_t, int32_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    uint64_t opened = 0;
    if (cells.At(0, 0).cost >= 0.0) open.emplace(cells.At(0, 0).cost, opened++, 0, 0);

    while (!open.empty()) {
        const auto [cost, order, ci, cj] = open.top();
        open.pop();
        Node current = cells.At(ci, cj);
        if (current.isDone || current.cost != cost) continue;
        if (current == end) {
            cells.At(ci, cj).isDone = true;
            break;
        }
        const int32_t steps[3][2] = {{1, 0}, {0, 1}, {1, 1}};
        for (const auto& step : steps) {
            const int32_t ni = current.i + step[0];
            const int32_t nj = current.j + step[1];
            if (ni > lastI || nj > lastJ) continue;
            Node next = getNode(cells, a, b, ni, nj);
            const double through = current.cost + next.distance;
            if (next.cost < 0.0 || through < next.cost) {
                next.fromI = current.i;
                next.fromJ = current.j;
                next.cost = through;
                cells.At(ni, nj) = next;
                open.emplace(through, opened++, ni, nj);
            }
        }
        cells.At(ci, cj).isDone = true;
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

}  // namespace PointMatch

}  // namespace MyProject::MojiDevTool
