/*
 * Checks the splitting of outlines into convex pieces, first as pure geometry and then through
 * PolygonCollider2D in a running world. The geometry tests verify each piece with the small
 * helpers here, which work independently of the decomposition, and compare total areas. The
 * collider tests probe points in solid parts, in gaps and exactly on the seams between pieces.
 * They also cover several paths, offsets and mirrored nodes.
 */
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Physics/PolygonDecomposition.h"
#include "PhysicsTestSupport.h"

using namespace Platform;
using namespace PhysicsTest;

namespace {

using Path = std::vector<glm::vec2>;

// Takes the cross product of each pair of successive edges; a negative one is a clockwise turn.
// The small tolerance lets straight corners and rounding pass. An empty path passes too, so
// callers check the point count separately.
bool IsConvexCcw(const Path& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        glm::vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
    }
    return true;
}

// Even-odd test against the original outline.
bool Inside(const Path& poly, glm::vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // An edge counts only if its ends lie on different sides of the point's height. That also
        // keeps the division below from dividing by zero, and skips the zero-length edge of an
        // outline that repeats its first point.
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

// Points run counter-clockwise from (radius, 0), without repeating the first.
Path Regular(int sides, float radius) {
    Path p;
    for (int i = 0; i < sides; ++i) {
        float a = 2.0f * 3.14159265f * i / sides;
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

// An upright U: outer 0..3 x 0..3 with a 1-wide notch from the top down to y 1.
const Path kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

class Polygons : public PhysicsTestBase {};

}  // namespace

TEST(PolygonDecomposition, SplitsIntoConvexPiecesThatCoverTheOutlineExactly) {
    Path star;
    for (int i = 0; i < 10; ++i) {
        // Alternating radii 1 and 0.4 give five tips and five inward corners.
        float a = 2.0f * 3.14159265f * i / 10, r = i % 2 ? 0.4f : 1.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Path clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    Path closedSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    struct Case {
        const char* what;
        Path path;
        // An upper limit, not an exact count. Cutting n corners along diagonals into k pieces
        // gives n + 2(k - 1) corners in total; with at most 8 a piece, 12 corners need 2 pieces
        // and 30 need 5.
        size_t maxPieces;
    };
    const std::vector<Case> cases = {
        {"square", closedSquare, 1},
        {"clockwise L", clockwiseL, 2},
        {"U", kU, 4},
        {"star", star, 6},
        {"convex 12-gon", Regular(12, 1), 2},
        {"convex 30-gon", Regular(30, 1), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pieces = DecomposeConvex(c.path);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), c.maxPieces);
        float area = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_GE(piece.size(), 3u);
            EXPECT_TRUE(IsConvexCcw(piece));
            // Counter-clockwise pieces all add with the same sign, so a gap or an overlap shows up
            // in the sum.
            area += SignedArea2(piece);
            // Every piece lies inside the outline: its centroid does.
            glm::vec2 centre(0.0f);
            for (auto p : piece) centre += p;
            // The mean of a convex piece's corners always lies within that piece, so it is a fair
            // sample point.
            EXPECT_TRUE(Inside(c.path, centre / static_cast<float>(piece.size())));
        }
        // The clockwise L has an area of the opposite sign, hence the absolute value.
        EXPECT_NEAR(area, std::abs(SignedArea2(c.path)), 1e-4f);
    }
}

TEST(PolygonDecomposition, DegenerateOutlinesGiveNoPieces) {
    // Nothing to enclose: no points, a single segment, a straight line, and one point three times
    // over.
    EXPECT_TRUE(DecomposeConvex({}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {0, 0}, {0, 0}}).empty());
    // Straight corners are dropped: a square with a point on each side is still one quad.
    auto pieces = DecomposeConvex({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}});
    ASSERT_EQ(pieces.size(), 1u);
    // Of the six points (1, 0) and (2, 1) lie on straight runs, which leaves four corners.
    EXPECT_EQ(pieces[0].size(), 4u);
}

TEST_F(Polygons, ConcaveOutlineCollidesOnlyWhereItIsSolid) {
    auto* u = MakeNode("u", {0, 0})->AddComponent<PolygonCollider2D>();
    u->SetPoints(kU);
    // The two inner corners at the notch floor each need a cut of their own, which makes three
    // parts at least.
    EXPECT_GE(u->shapeCount(), 3);
    EXPECT_TRUE(u->OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(u->OverlapPoint({2.5f, 2.5f}));
    EXPECT_TRUE(u->OverlapPoint({1.5f, 0.5f}));
    // Inside the notch: the convex hull would contain this point, the outline does not.
    EXPECT_FALSE(u->OverlapPoint({1.5f, 2.0f}));
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2.0f}), nullptr);

    // A ball dropped into the notch falls past the hull's top and rests on the notch floor.
    auto* ball = MakeCircle("ball", {1.5f, 5}, 0.3f);
    AddBody(ball, RigidbodyType2D::Dynamic);
    engine.Step(120);
    EXPECT_NEAR(ball->GetNode()->Position().x, 1.5f, 0.05f);
    // Notch floor at y 1 plus the radius 0.3. Two seconds are ample for a fall of 3.7, which takes
    // about 0.9 s.
    EXPECT_NEAR(ball->GetNode()->Position().y, 1.3f, 0.03f);

    Bounds b = u->bounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-5f);
    EXPECT_NEAR(b.max().y, 3.0f, 1e-5f);
}

TEST_F(Polygons, PathsAreSeparateOutlinesAndFollowTheNode) {
    auto* poly = MakeNode("poly", {10, 0})->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(poly->pathCount(), 1);  // a new collider has a default outline
    poly->SetPathCount(2);
    poly->SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    poly->SetPath(1, {{3, 0}, {4, 0}, {3.5f, 1}});
    poly->SetOffset({0, 1});
    EXPECT_EQ(poly->GetTotalPointCount(), 7);
    // Node (10, 0) plus offset (0, 1) maps this to (0.5, 0.5) in the square. The next point is
    // (3.5, 0.3) in the triangle, and the last is (2, 0.5) in the space between the two paths.
    EXPECT_TRUE(poly->OverlapPoint({10.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({13.5f, 1.3f}));
    EXPECT_FALSE(poly->OverlapPoint({12, 1.5f}));

    // Mirroring swaps the square to x 9 to 10 and also reverses the winding of the outline, which
    // must not turn it inside out.
    poly->GetNode()->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(poly->OverlapPoint({9.5f, 1.5f}));
    EXPECT_FALSE(poly->OverlapPoint({10.5f, 1.5f}));

    EXPECT_THROW(poly->GetPath(2), ArgumentOutOfRangeException);
    EXPECT_THROW(poly->SetPathCount(-1), ArgumentOutOfRangeException);
    // Zero paths are allowed and leave a collider without shapes, whereas a negative count throws.
    poly->SetPathCount(0);
    EXPECT_EQ(poly->shapeCount(), 0);
}

TEST_F(Polygons, APointOnTheSeamBetweenTwoConvexPartsIsInside) {
    // A concave outline is split into convex parts that share edges; a press exactly on a shared edge
    // (a jigsaw piece's middle on its split's diagonal) must hit the collider, however the node's
    // placement rounds it. Here arrow heads whose two parts meet along their axis, turned every way.
    int missed = 0, tried = 0;
    // 52 angles with 99 points each, so 5148 presses are tried.
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const float a = glm::radians(static_cast<float>(degrees));
        const auto turn = [&](glm::vec2 p) { return glm::vec2(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)); };
        auto* poly = MakeNode("poly", {0.733125f, -0.616875f})->AddComponent<PolygonCollider2D>();
        poly->GetNode()->SetLocalScale({0.0085f, 0.0085f, 1});
        // The only inward corner is (0, 0), and the cut that removes it runs to the tip at (150,
        // 0).
        poly->SetPoints({turn({-120, -100}), turn({0, 0}), turn({-120, 100}), turn({150, 0})});
        ASSERT_GE(poly->shapeCount(), 2);
        for (int k = 1; k < 100; ++k, ++tried) {
            // Points from 1.5 to 148.5 along that cut, strictly between its ends. They pass
            // through the node's transform, so they carry its rounding.
            const glm::vec3 world = poly->GetNode()->TransformPoint(glm::vec3(turn({1.5f * k, 0}), 0));
            const glm::vec2 p(world.x, world.y);
            missed += !poly->OverlapPoint(p) || Physics2D::OverlapPointAll(p).empty();
        }
        // Removed at once: a leftover arrow head at the same place could answer the world query
        // for the next one and hide a miss.
        Platform::DestroyImmediate(poly->GetNode());
    }
    EXPECT_EQ(missed, 0) << "of " << tried;
}
