// Whether the child's handles enclose a picture's outline: the triangle and quadrilateral tests on
// their edges, flat and crossed shapes, and where a dragged or starting handle stands.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/EnclosingShape.h"

namespace MyProject::CreateShape {
namespace {

using Points = std::vector<glm::vec2>;

// One row serves both shape tests below. The vertices are in handle order, which matters for four
// corners: the same points in another order cross into a bow tie. The name goes into the failure
// message, since a loop reports the same code line for every row.
struct PointCase {
    std::string name;
    Points vertices;
    glm::vec2 point;
    bool inside;
};

// The slanted edge is the line x + y = 4, so (2, 2) lies on it and (2.01, 2), with a sum of 4.01,
// is just outside.
const Points RightTriangle{{0, 0}, {4, 0}, {0, 4}};

// Corners may run either way round, but a triangle without area holds nothing, not even a point
// lying on it. That keeps handles that are still stacked or lined up from counting as an enclosing
// shape.
TEST(EnclosingShapeTest, TriangleCountsItsEdgesAndCornersInside) {
    const std::vector<PointCase> cases{
        {"centre", RightTriangle, {1, 1}, true},
        {"on the bottom edge", RightTriangle, {2, 0}, true},
        {"on the slanted edge", RightTriangle, {2, 2}, true},
        {"at a corner", RightTriangle, {4, 0}, true},
        {"just past the slanted edge", RightTriangle, {2.01f, 2}, false},
        {"below", RightTriangle, {1, -0.01f}, false},
        {"handles in the other order", {{0, 4}, {4, 0}, {0, 0}}, {1, 1}, true},
        {"all handles stacked", {{3, 3}, {3, 3}, {3, 3}}, {3, 3}, false},
        {"handles in a line, point on it", {{0, 0}, {2, 0}, {4, 0}}, {1, 0}, false},
        {"two handles stacked", {{0, 0}, {0, 0}, {4, 4}}, {2, 2}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Triangle(c.vertices).ContainsPoint(c.point), c.inside) << c.name;
}

// Unlike the triangle, the four-cornered shape takes only its left and bottom edges as inside; the
// right and top edges are out. Code that swaps one shape for the other must expect different
// answers on a border.
TEST(EnclosingShapeTest, QuadrilateralFollowsTheCrossingRule) {
    const Points square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Crossed at (2, 2): the lobes left and right hold points, the wedges above and below do not.
    const Points bowTie{{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    const std::vector<PointCase> cases{
        {"centre", square, {2, 2}, true},
        {"on the left edge", square, {0, 2}, true},
        {"on the bottom edge", square, {2, 0}, true},
        {"on the right edge", square, {4, 2}, false},
        {"on the top edge", square, {2, 4}, false},
        {"outside", square, {5, 2}, false},
        {"handles the other way round", {{0, 4}, {4, 4}, {4, 0}, {0, 0}}, {2, 2}, true},
        {"bow tie, left lobe", bowTie, {0.5f, 2}, true},
        {"bow tie, right lobe", bowTie, {3.5f, 2}, true},
        {"bow tie, upper wedge", bowTie, {2, 3.5f}, false},
        {"bow tie, lower wedge", bowTie, {2, 0.5f}, false},
        {"all handles stacked", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {1, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Quadrilateral(c.vertices).ContainsPoint(c.point), c.inside) << c.name;
}

TEST(EnclosingShapeTest, ShapeEnclosesOnlyAWholeOutline) {
    const Points outline{{-1, -1}, {1, -1}, {0, 1}};
    const Triangle large(Points{{-50, -50}, {50, -50}, {0, 60}});
    const Triangle small(Points{{-1, -1}, {1, -1}, {0, 0.5f}});
    const Quadrilateral around(Points{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    // The left side stands at x 0.5, so of the outline's three points only (1, -1) is held.
    const Quadrilateral beside(Points{{0.5f, -2}, {2, -2}, {2, 2}, {0.5f, 2}});
    const Triangle stacked(Points{{0, 0}, {0, 0}, {0, 0}});

    EXPECT_TRUE(large.IsInside(outline)) << "a shape far larger than the picture is right";
    EXPECT_FALSE(small.IsInside(outline)) << "the outline's top point is outside";
    EXPECT_TRUE(around.IsInside(outline));
    EXPECT_FALSE(beside.IsInside(outline)) << "only one outline point is inside";
    EXPECT_FALSE(stacked.IsInside(outline)) << "a release with the handles still stacked is not right";
    // With no points there is none to fail, so even a shape without area passes.
    EXPECT_TRUE(stacked.IsInside(Points{})) << "an outline with no points is held by any shape";
}

TEST(EnclosingShapeTest, DraggedHandleKeepsItsGripAndStaysOnScreen) {
    struct Case {
        std::string name;
        glm::vec2 pointer, grip, expected;
    };
    // The grip is added first and the sum is then held within 8.125 across and 3.75 up and down.
    // In the last row -8 plus -1 gives -9, which becomes -8.125; limiting the pointer before
    // adding the grip would let the handle end at -9.
    const std::vector<Case> cases{
        {"inside, with its grip", {1, 1}, {0.25f, -0.5f}, {1.25f, 0.5f}},
        {"past the right and top", {20, 9}, {0, 0}, {8.125f, 3.75f}},
        {"past the left and bottom", {-20, -9}, {0, 0}, {-8.125f, -3.75f}},
        {"grip pushes it past the left", {-8, 0}, {-1, 0}, {-8.125f, 0}},
    };
    for (const auto& c : cases) {
        const glm::vec2 at = ShapeVertexBounds::DragTo(c.pointer, c.grip);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.name;
    }
}

TEST(EnclosingShapeTest, LeftHandedChildStartsAtTheMirroredPlace) {
    const glm::vec2 start{6.5f, -2.5f};
    EXPECT_EQ(ShapeVertexBounds::StartPosition(start, false), start);
    // Only x changes sign; the height stays.
    EXPECT_EQ(ShapeVertexBounds::StartPosition(start, true), glm::vec2(-6.5f, -2.5f));
}

}  // namespace
}  // namespace MyProject::CreateShape
