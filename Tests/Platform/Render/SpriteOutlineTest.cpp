// The outlines traced from a picture's opaque pixels, which the sprite hands out as its physics shape.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteOutline.h"
#include "Platform/Render/Texture2D.h"

using namespace Platform;

namespace {

// rows top first, as drawn: '#' opaque, '.' clear.
Image Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    Image image;
    image.width = static_cast<int>(rows[0].size());
    image.height = static_cast<int>(rows.size());
    image.pixels.assign(static_cast<size_t>(image.width * image.height), Color32{0, 0, 0, 0});
    // Image row 0 is the bottom one, so the text is read from its last row upwards; without the
    // turn, shapes would come out upside down.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (rows[static_cast<size_t>(image.height - 1 - y)][static_cast<size_t>(x)] == '#') image.SetPixel(x, y, Color32{10, 20, 30, 255});
    return image;
}

// Shoelace sum: positive for counter-clockwise points, negative for clockwise, zero for an empty
// list. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float Area(const std::vector<glm::vec2>& polygon) {
    float twice = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        // The modulo joins the last point back to the first; without that edge the sum would be
        // wrong for most polygons.
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0f;
}

// With the pivot at the corner and one pixel per unit, the outlines stay in pixel coordinates and
// their areas can be compared with pixel counts.
std::vector<std::vector<glm::vec2>> TraceAll(const Image& image, float tolerance = 1.0f) {
    return SpriteOutline::Trace(image, Rect{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, {0, 0}, 1.0f, 128,
                                tolerance);
}

TEST(SpriteOutline, ShapesComeOutAsTheirCornersCounterClockwiseLargestFirst) {
    struct Case { const char* name; std::vector<std::string> rows; std::vector<size_t> corners; std::vector<float> areas; };
    // The L has 5 opaque pixels and 6 corners. The ring counts its full 4 x 3 outline, hence 12
    // rather than 10. Two pixels touching at a corner form one outline of 8 points, while a single
    // pixel on its own yields none.
    const std::vector<Case> cases = {
        {"square", {"....", ".##.", ".##.", "...."}, {4}, {4}},
        {"an L", {"#...", "#...", "###."}, {6}, {5}},
        {"a ring: the hole is left out", {"####", "#..#", "####"}, {4}, {12}},
        {"two apart, the larger first though found last", {"...##", "...##", "##..."}, {4, 4}, {4, 2}},
        {"a speck is dropped", {"#..##", "...##"}, {4}, {4}},
        {"corners touching are one shape", {"#.", ".#"}, {8}, {2}},
        {"a lone clear picture", {"...", "..."}, {}, {}},
    };
    for (const Case& c : cases) {
        // Below half a pixel every corner of these small pictures stays.
        const auto outlines = TraceAll(Picture(c.rows), 0.25f);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // lists by outline.
        ASSERT_EQ(outlines.size(), c.corners.size()) << c.name;
        for (size_t i = 0; i < outlines.size(); ++i) {
            EXPECT_EQ(outlines[i].size(), c.corners[i]) << c.name << " shape " << i;
            EXPECT_FLOAT_EQ(Area(outlines[i]), c.areas[i]) << c.name << " shape " << i << " (positive: counter-clockwise)";
        }
    }
}

TEST(SpriteOutline, PointsAreInSpriteUnitsAroundThePivotAndOnlyTheRectCounts) {
    // The rect is the right-hand 4 x 4: its square is pixels 1-2 of it, the blob at the left lies outside.
    const Image image = Picture({"##.....", "##..##.", "##..##.", "##....."});
    // The pivot counts from the rect's corner, in pixels. The square's edges lie at 1 and 3 within
    // the rect, so they become (1 - 2) / 2 = -0.5 and (3 - 2) / 2 = 0.5.
    const auto outlines = SpriteOutline::Trace(image, Rect{3, 0, 4, 4}, glm::vec2(2, 2), 2.0f);
    ASSERT_EQ(outlines.size(), 1u);
    for (glm::vec2 p : outlines[0]) {
        EXPECT_TRUE(p.x == -0.5f || p.x == 0.5f) << p.x;
        EXPECT_TRUE(p.y == -0.5f || p.y == 0.5f) << p.y;
    }
    // The point checks alone would also accept a collapsed outline; the area shows that the whole
    // unit square is there.
    EXPECT_FLOAT_EQ(Area(outlines[0]), 1.0f);
}

TEST(SpriteOutline, AStairOfSinglePixelsStaysWithinTheTolerance) {
    // A diagonal edge: its one-pixel steps go, the slope stays.
    std::vector<std::string> rows;
    // Rows shrink from 40 opaque pixels to 1, which is 820 in total. Traced exactly, the stair
    // would have 82 corners.
    for (int y = 0; y < 40; ++y) rows.push_back(std::string(static_cast<size_t>(40 - y), '#') + std::string(static_cast<size_t>(y), '.'));
    const auto outlines = TraceAll(Picture(rows));
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_LE(outlines[0].size(), 6u);
    // Cutting across the steps may shift the area slightly; 40 allows one pixel for each row.
    EXPECT_NEAR(Area(outlines[0]), 40.0f * 41.0f / 2.0f, 40.0f);
}

TEST(SpriteOutline, ALoadedSpriteTracesItsShapeOnceAndAnOverrideWins) {
    auto texture = Texture2D::Create(Picture({"....", ".##.", ".##.", "...."}));
    auto made = Sprite::Create(texture);
    EXPECT_EQ(made->GetPhysicsShapeCount(), 0) << "a sprite made in code has none unless set";

    auto loaded = Sprite::Create(texture, {0.5f, 0.5f}, 2.0f);
    // Tracing is opted into per sprite; the one above shares this texture and still reports no
    // shape.
    loaded->SetTracesPhysicsShape(true);
    ASSERT_EQ(loaded->GetPhysicsShapeCount(), 1);
    std::vector<glm::vec2> points;
    EXPECT_EQ(loaded->GetPhysicsShape(0, points), 4);
    EXPECT_FLOAT_EQ(Area(points), 1.0f) << "two by two pixels at two pixels a unit";

    auto overridden = Sprite::Create(texture);
    overridden->SetTracesPhysicsShape(true);
    // The picture would trace to four points, so the count of three below can only come from the
    // override.
    overridden->OverridePhysicsShape({{{0, 0}, {1, 0}, {0, 1}}});
    ASSERT_EQ(overridden->GetPhysicsShapeCount(), 1);
    EXPECT_EQ(overridden->GetPhysicsShapePointCount(0), 3);
}

}  // namespace
