#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/FeaturePoint.h"

namespace MyProject::MojiDevTool {

// One cell (i into the drawing A, j into the reference B) of the alignment grid.
struct Node {
    int32_t i = -1;
    int32_t j = -1;
    // Squared distance of A[i] and B[j].
    double distance = -1.0;
    int32_t fromI = -1;
    int32_t fromJ = -1;
    // Total distance of the cheapest known path from (0, 0) to here, own distance included; -1 unreached.
    double cost = -1.0;
    bool isDone = false;

    Node() = default;
    Node(int32_t i_, int32_t j_, double distance_) : i(i_), j(j_), distance(distance_) {}
    static Node Default() { return Node(); }

    friend bool operator==(const Node& a, const Node& b) { return a.i == b.i && a.j == b.j; }
    friend bool operator!=(const Node& a, const Node& b) { return !(a == b); }
    std::string ToString() const;
};

// The cells of the alignment grid, one per (i, j); a cell not reached yet has a negative distance.
// Dense: a search touches most of a grid of a few hundred cells, where a hash map cost more than the
// search itself.
class PointMatchNodeMap {
public:
    PointMatchNodeMap() = default;
    PointMatchNodeMap(size_t width, size_t height) : m_width(width), m_cells(width * height) {}

    Node& At(int32_t i, int32_t j) { return m_cells[static_cast<size_t>(i) + m_width * static_cast<size_t>(j)]; }
    bool IsEmpty() const { return m_cells.empty(); }

private:
    size_t m_width = 0;
    std::vector<Node> m_cells;
};

// A reference point and the drawn points aligned to it; score is their mean squared distance to it.
struct MatchedPointPair {
    double score = 0.0;
    std::vector<FeaturePoint> destinations;

    MatchedPointPair() = default;
    MatchedPointPair(const FeaturePoint& source, std::vector<FeaturePoint> destinations);
};

struct PointMatchResult {
    double score = 0.0;
    double maxScore = 0.0;
    double minScore = 0.0;
    std::vector<MatchedPointPair> pairs;
};

namespace PointMatchUtils {
// The stored cell (i, j), stored fresh with its distance when absent.
Node getNode(PointMatchNodeMap& cells, std::span<const FeaturePoint> a, std::span<const FeaturePoint> b, int32_t i, int32_t j);
}  // namespace PointMatchUtils

// The cheapest cost of every cell from (0, 0) over the steps (i+1, j), (i, j+1), (i+1, j+1), and the step
// each was reached by.
struct PointMatchStartMatchingJob {
    static PointMatchNodeMap Run(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b);
};

// The cheapest path from (0, 0) to the last cell, read back along the from links.
struct PointMatchGetResultNodesJob {
    static std::vector<Node> Run(PointMatchNodeMap& cells, std::span<const FeaturePoint> a, std::span<const FeaturePoint> b);
};

// Groups the path per run of equal reference index values.
struct PointMatchGetPairsJob {
    static std::vector<MatchedPointPair> Run(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b, std::span<const Node> path);
};

// Aligns a drawing's feature points (a) with a reference's (b) by dynamic time warping; score 0 is a
// perfect match. An empty side gives a score that is not a number and no pairs.
namespace PointMatch {
PointMatchResult startMatching(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b);
// startMatching's score, to the last bit, without keeping its grid of cells, path or pairs.
double matchScore(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b);
// A value matchScore(a, b) is never below: every run of the reference is matched to at least one
// point of a, at no less than its nearest one's distance. Not a number when a side is empty.
double matchScoreLowerBound(std::span<const FeaturePoint> a, std::span<const FeaturePoint> b);
}  // namespace PointMatch

}  // namespace MyProject::MojiDevTool
