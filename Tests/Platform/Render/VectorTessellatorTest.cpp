// Closed cubic contours to triangles: the fill covers the outline exactly once, whatever the winding.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Platform/Render/PolygonTriangulation.h"
#include "Platform/Render/VectorTessellator.h"

using namespace Platform;

namespace {

using Contour = std::vector<BezierPathSegment>;

// A straight segment: both controls on the line, as the jigsaw frame draws its edges.
BezierPathSegment Line(glm::vec2 from, glm::vec2 to) { return {from, to, from}; }

Contour Reversed(const Contour& c) {
    // Walking back: segment i (P0 -> next P0) becomes (next P0 -> P0) with its controls swapped.
    Contour out;
    for (size_t i = c.size(); i-- > 0;) out.push_back({c[(i + 1) % c.size()].P0, c[i].P2, c[i].P1});
    return out;
}

// A circle of radius 1 from four quarter arcs.
Contour Circle() {
    const float k = 0.5523f;
    return {{{1, 0}, {1, k}, {k, 1}}, {{0, 1}, {-k, 1}, {-1, k}}, {{-1, 0}, {-1, -k}, {-k, -1}}, {{0, -1}, {k, -1}, {1, -k}}};
}

// A C: a 3 x 3 square with a bay cut in from the right, the bay's back wall a curve.
Contour Bay() {
    return {Line({0, 0}, {3, 0}), Line({3, 0}, {3, 1}), Line({3, 1}, {1.5f, 1}), {{1.5f, 1}, {0.8f, 1.2f}, {0.8f, 1.8f}},
            Line({1.5f, 2}, {3, 2}), Line({3, 2}, {3, 3}), Line({3, 3}, {0, 3}), Line({0, 3}, {0, 0})};
}

// A unit square whose bottom edge carries a tab below it (narrow neck, wide head) and whose top edge a
// matching blank cut into it.
Contour TabAndBlank() {
    auto edge = [](glm::vec2 a, glm::vec2 b, float side) {
        const glm::vec2 d = b - a;
        const glm::vec2 n = std::abs(d.x) < 0.001f ? glm::vec2(1, 0) : glm::vec2(0, 1);
        const float h = glm::length(d) * 0.25f;
        auto at = [&](float u, float v) { return a + d * u + side * n * v; };
        return Contour{{at(0, 0), at(0.1f, 0), at(0.375f, 0)},
                       {at(0.4f, 0), at(0.45f, h / 6.25f), at(0.4f, h / 6.25f)},
                       {at(0.4f, h * 0.5f), at(0.4f, h), at(0.6f, h)},
                       {at(0.6f, h * 0.5f), at(0.6f, h / 6.25f), at(0.55f, h / 6.25f)},
                       {at(0.6f, 0), at(0.625f, 0), at(1, 0)}};
    };
    Contour c = edge({0, 0}, {1, 0}, -1);
    c.push_back(Line({1, 0}, {1, 1}));
    const Contour top = edge({1, 1}, {0, 1}, -1);
    c.insert(c.end(), top.begin(), top.end());
    c.push_back(Line({0, 1}, {0, 0}));
    return c;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Even-odd test against the flattened outline.
bool Inside(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0;
}

}  // namespace

TEST(VectorTessellator, TrianglesCoverTheOutlineExactlyOnce) {
    struct Case {
        const char* what;
        Contour contour;
    };
    const std::vector<Case> cases = {
        {"circle", Circle()},
        {"circle walked clockwise", Reversed(Circle())},
        {"concave bay", Bay()},
        {"concave bay walked clockwise", Reversed(Bay())},
        {"tab and blank", TabAndBlank()},
        {"tab and blank walked clockwise", Reversed(TabAndBlank())},
    };
    const TessellationOptions options{.stepDistance = 100, .maxCordDeviation = 0.01f, .maxTanAngleDeviation = 0.05f, .samplingStepSize = 0.1f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<glm::vec2> outline = FlattenContour(c.contour, options);
        const TessellatedShape shape = TessellateContour(c.contour, options);
        ASSERT_FALSE(shape.indices.empty());
        ASSERT_EQ(shape.indices.size() % 3, 0u);
        float area = 0;
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        for (size_t t = 0; t < shape.indices.size(); t += 3) {
            const uint32_t i[3] = {shape.indices[t], shape.indices[t + 1], shape.indices[t + 2]};
            for (uint32_t k : i) ASSERT_LT(k, shape.vertices.size());
            const float a = Cross(shape.vertices[i[1]] - shape.vertices[i[0]], shape.vertices[i[2]] - shape.vertices[i[0]]);
            EXPECT_GT(a, 0.0f) << "triangle " << t / 3 << " is not counter-clockwise";
            area += a * 0.5f;
            for (int k = 0; k < 3; ++k) ++edges[{i[k], i[(k + 1) % 3]}];
        }
        EXPECT_NEAR(area, std::abs(SignedArea2(outline)) * 0.5f, 1e-4f);

        // An edge walked once with no partner walking it back is on the outline: one per outline vertex.
        size_t outlineEdges = 0;
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " walked twice the same way";
            if (!edges.contains({edge.second, edge.first})) ++outlineEdges;
        }
        EXPECT_EQ(outlineEdges, shape.vertices.size());

        // A grid of probes: inside the outline exactly one triangle, outside none.
        glm::vec2 lo = outline[0], hi = outline[0];
        for (auto p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
        int insideProbes = 0;
        for (int y = 0; y <= 60; ++y)
            for (int x = 0; x <= 60; ++x) {
                // Off the grid of the contours' own coordinates, so no probe sits on an edge.
                const glm::vec2 p = lo - 0.1f + (hi - lo + 0.2f) * glm::vec2(x + 0.37f, y + 0.61f) / 61.0f;
                int covering = 0;
                for (size_t t = 0; t < shape.indices.size(); t += 3)
                    covering += InTriangle(p, shape.vertices[shape.indices[t]], shape.vertices[shape.indices[t + 1]],
                                           shape.vertices[shape.indices[t + 2]]);
                const bool inside = Inside(outline, p);
                insideProbes += inside;
                ASSERT_EQ(covering, inside ? 1 : 0) << "at (" << p.x << ", " << p.y << ")";
            }
        EXPECT_GT(insideProbes, 100);
    }
}

TEST(VectorTessellator, OutlineFollowsCurvesAndCutsLongLines) {
    const TessellationOptions fine{.stepDistance = 0.5f, .maxCordDeviation = 0.002f, .maxTanAngleDeviation = 0.05f, .samplingStepSize = 0.02f};
    const std::vector<glm::vec2> circle = FlattenContour(Circle(), fine);
    ASSERT_GT(circle.size(), 16u);
    for (auto p : circle) EXPECT_NEAR(glm::length(p), 1.0f, 0.003f);
    // Every stretch between neighbours stays near the circle at its middle too.
    for (size_t i = 0; i < circle.size(); ++i)
        EXPECT_GT(glm::length((circle[i] + circle[(i + 1) % circle.size()]) * 0.5f), 1.0f - 0.006f);

    // A 2 x 1 rectangle of straight segments: its long sides in four pieces, its short ones in two.
    const Contour rectangle = {Line({0, 0}, {2, 0}), Line({2, 0}, {2, 1}), Line({2, 1}, {0, 1}), Line({0, 1}, {0, 0})};
    const std::vector<glm::vec2> cut = FlattenContour(rectangle, fine);
    const std::vector<glm::vec2> expected = {{0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 0}, {2, 0}, {2, 0.5f}, {2, 1}, {1.5f, 1},
                                             {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}};
    ASSERT_EQ(cut.size(), expected.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        EXPECT_NEAR(cut[i].x, expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(cut[i].y, expected[i].y, 1e-6f) << i;
    }
}

TEST(VectorTessellator, ContoursThatEncloseNothingGiveNoTriangles) {
    const TessellationOptions options;
    EXPECT_TRUE(TessellateContour({}, options).indices.empty());
    const Contour there_and_back = {Line({0, 0}, {1, 0}), Line({1, 0}, {0, 0})};
    EXPECT_TRUE(TessellateContour(there_and_back, options).indices.empty());
    const Contour onePoint = {{{1, 1}, {1, 1}, {1, 1}}};
    EXPECT_TRUE(TessellateContour(onePoint, options).indices.empty());
}
