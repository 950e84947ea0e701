/*
 * Checks the alignment of a drawn point sequence with a reference sequence and the score made from
 * it. One job fills a map of cells, a second reads the cheapest path out of it, and startMatching
 * groups that path into one pair per run of equal reference indexes. The score is the mean over
 * the pairs of each pair's mean squared distance, and lower is better. The last test holds the
 * faster score and its lower bound to the full match.
 */
#include "Base/Scripts/MyProject.MojiDevTool/PointMatch/PointMatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace MyProject::MojiDevTool;

// The stroke comes last and defaults to 0. Angles are left missing, so the expected scores here
// come from positions alone.
FeaturePoint P(int index, double x, double y, int stroke = 0) { return FeaturePoint(stroke, index, {x, y}, FeaturePoint::kNoAngle, FeaturePoint::kNoAngle); }

std::vector<std::pair<int, int>> Cells(const std::vector<Node>& path) {
    std::vector<std::pair<int, int>> cells;
    for (const Node& n : path) cells.emplace_back(n.i, n.j);
    return cells;
}

// Runs the two jobs in their required order, since the second reads the cells the first one
// filled. In each result i counts points of a, the drawing, and j counts points of b, the
// reference.
std::vector<std::pair<int, int>> PathOf(const std::vector<FeaturePoint>& a, const std::vector<FeaturePoint>& b) {
    PointMatchNodeMap cells = PointMatchStartMatchingJob::Run(a, b);
    return Cells(PointMatchGetResultNodesJob::Run(cells, a, b));
}

TEST(PointMatch, IdenticalSequencesTakeTheDiagonalWithOnePairPerPoint) {
    // Index 0 occurs twice, once in each stroke, but other indexes lie between, so the two stay in
    // separate pairs and five pairs result.
    const std::vector<FeaturePoint> a = {P(0, 0, 0), P(3, 0.5, 0.5), P(7, 1, 0), P(0, 0, 1, 1), P(2, 1, 1, 1)};
    EXPECT_EQ(PathOf(a, a), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    const PointMatchResult result = PointMatch::startMatching(a, a);
    EXPECT_DOUBLE_EQ(result.score, 0.0);
    ASSERT_EQ(result.pairs.size(), 5u);
    for (const MatchedPointPair& pair : result.pairs) EXPECT_EQ(pair.destinations.size(), 1u);
}

TEST(PointMatch, ScoresAreMeansOfSquaredDistancesPerReferencePoint) {
    struct Case {
        const char* name;
        std::vector<FeaturePoint> a, b;
        size_t pairs;
        double score;
    };
    // Distances stay squared: the 1 x 1 case is 0.09 + 0.16 = 0.25, not the distance 0.5. The
    // first two cases score the same by different routes: three pairs of one point each, or one
    // pair averaging three points.
    const Case cases[] = {
        // One drawn point against three reference points: it sits in each of the three pairs.
        {"1 x 3", {P(0, 0, 0)}, {P(0, 0.1, 0), P(1, 0.2, 0), P(2, 0.3, 0)}, 3, (0.01 + 0.04 + 0.09) / 3},
        // Three drawn points against one: one pair holding all three.
        {"3 x 1", {P(0, 0.1, 0), P(1, 0.2, 0), P(2, 0.3, 0)}, {P(0, 0, 0)}, 1, (0.01 + 0.04 + 0.09) / 3},
        {"1 x 1", {P(0, 0.3, 0.4)}, {P(0, 0, 0)}, 1, 0.25},
    };
    for (const Case& c : cases) {
        const PointMatchResult result = PointMatch::startMatching(c.a, c.b);
        EXPECT_EQ(result.pairs.size(), c.pairs) << c.name;
        EXPECT_NEAR(result.score, c.score, 1e-12) << c.name;
    }
    const auto oneByThree = PointMatch::startMatching(cases[0].a, cases[0].b);
    // The maximum and minimum are those of single pairs: 0.3 squared and 0.1 squared.
    EXPECT_NEAR(oneByThree.maxScore, 0.09, 1e-12);
    EXPECT_NEAR(oneByThree.minScore, 0.01, 1e-12);
    EXPECT_EQ(PathOf(cases[0].a, cases[0].b), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
}

TEST(PointMatch, TheCheapestPathIsFoundAndExtraDrawnPointsJoinTheirNearestReference) {
    // The drawing lingers near the middle reference point: two drawn points share its pair.
    const std::vector<FeaturePoint> a = {P(0, 0, 0), P(1, 0.5, 0.48), P(2, 0.5, 0.52), P(3, 1, 0)};
    const std::vector<FeaturePoint> b = {P(0, 0, 0), P(1, 0.5, 0.5), P(2, 1, 0)};
    EXPECT_EQ(PathOf(a, b), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
    const PointMatchResult result = PointMatch::startMatching(a, b);
    ASSERT_EQ(result.pairs.size(), 3u);
    EXPECT_EQ(result.pairs[1].destinations.size(), 2u);
    // Both points of the middle pair are 0.02 off, so that pair's mean is 0.0004 and it counts
    // once among three. Averaging over the four path cells instead would give 0.0002, so lingering
    // on a spot adds no weight.
    EXPECT_NEAR(result.score, (0 + 0.0004 + 0) / 3, 1e-12);
}

TEST(PointMatch, ReferencePointsWithTheSameIndexShareOnePair) {
    // The last point of stroke 0 and the first of stroke 1 both have index 0 here; grouping follows the index runs.
    const std::vector<FeaturePoint> b = {P(0, 0, 0), P(0, 0, 1, 1), P(1, 1, 1, 1)};
    const PointMatchResult result = PointMatch::startMatching(b, b);
    ASSERT_EQ(result.pairs.size(), 2u);
    EXPECT_EQ(result.pairs[0].destinations.size(), 2u);
}

// NaN compares false with everything, so code that ranks scores with < can never pick such a match
// as the smaller one.
TEST(PointMatch, AnEmptySideScoresNotANumber) {
    const std::vector<FeaturePoint> one = {P(0, 0, 0)};
    EXPECT_TRUE(std::isnan(PointMatch::startMatching({}, one).score));
    EXPECT_TRUE(std::isnan(PointMatch::startMatching(one, {}).score));
}

}  // namespace

namespace {

// The lean score is the full match's to the last bit, and its bound is never above it, on hand-made
// sequences with extra points, shared indices and two strokes.
TEST(PointMatch, TheLeanScoreIsTheFullMatchsAndTheBoundStaysBelowIt) {
    // Every sequence meets every other and itself, in both orders, which makes 25 combinations of
    // differing lengths.
    const std::vector<std::vector<FeaturePoint>> sequences = {
        {P(0, 0, 0), P(3, 0.5, 0.5), P(7, 1, 0), P(0, 0, 1, 1), P(2, 1, 1, 1)},
        {P(0, 0.1, 0), P(1, 0.2, 0.3), P(1, 0.3, 0.35), P(4, 0.9, 0.1)},
        {P(0, 0.9, 0.9), P(5, 0.1, 0.1)},
        {P(0, 0.5, 0.5)},
        {P(0, 0, 0.2), P(2, 0.4, 0.6), P(6, 0.8, 0.2), P(0, 0.2, 0.9, 1), P(3, 0.2, 0.1, 1), P(0, 0.7, 0.7, 2)},
    };
    for (size_t x = 0; x < sequences.size(); ++x)
        for (size_t y = 0; y < sequences.size(); ++y) {
            const double full = PointMatch::startMatching(sequences[x], sequences[y]).score;
            // An exact comparison, not a near one: the lean version must add and divide in a way
            // that rounds just like the full match. Reordering its sums can break this.
            EXPECT_EQ(PointMatch::matchScore(sequences[x], sequences[y]), full) << x << " against " << y;
            // A bound above the true score could rule out the best candidate. Against itself a
            // sequence scores 0, so there the bound may not be positive at all.
            EXPECT_LE(PointMatch::matchScoreLowerBound(sequences[x], sequences[y]), full) << x << " against " << y;
        }
    // Empty inputs are tested apart because NaN never equals NaN, so the comparisons in the loop
    // would fail on them.
    EXPECT_TRUE(std::isnan(PointMatch::matchScore({}, sequences[0])));
    EXPECT_TRUE(std::isnan(PointMatch::matchScoreLowerBound(sequences[0], {})));
}

}  // namespace
