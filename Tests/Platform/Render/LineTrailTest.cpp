/*
 * Renders lines and trails and checks single pixels of the picture, so the expected values come
 * from turning world units into pixels: one unit is 100 pixels, the origin falls at (200, 150) and
 * rows count upwards. The drawing tests make a camera first. The line tests then take a picture
 * with Frame(), while the trail tests move a node, advance the engine with Step() and read the
 * back buffer, because a trail depends on both movement and time. One further test checks only the
 * stored points and draws nothing.
 */
#include <string>
#include <vector>
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

const Color32 kWhite{255, 255, 255, 255};

LineRenderer* MakeLine(std::vector<glm::vec3> points, float width, Node* parent = nullptr) {
    Node* node = Node::Create("Line", parent);
    auto* line = node->AddComponent<LineRenderer>();
    // The count comes first because SetPositions never changes it: a new line has no points, so
    // setting positions before the count would keep none.
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
    line->SetStartWidth(width);
    line->SetEndWidth(width);
    return line;
}

}  // namespace

TEST_F(HeadlessRender, LineHasItsWidthAndBlendsItsColoursAlongItsLength) {
    MakeCamera();
    // The ends fall at pixels 50 and 350. The centre of pixel 60 is 10.5 / 300 = 0.035 of the way
    // along, which gives red of about 246 and blue of about 9, inside the tolerance of 3.
    LineRenderer* line = MakeLine({{-1.5f, 0, 0}, {1.5f, 0, 0}}, 0.2f);
    line->SetStartColor(Color::Red());
    line->SetEndColor(Color::Blue());
    Image frame = Frame();
    // 0.2 units wide: pixel rows 140..159.
    EXPECT_TRUE(PixelIs(frame, 60, 140, Color32(245, 0, 10, 255), 3)) << "bottom row near the start";
    EXPECT_TRUE(PixelIs(frame, 60, 159, Color32(245, 0, 10, 255), 3)) << "top row near the start";
    EXPECT_TRUE(PixelIs(frame, 60, 139, kBlack)) << "below";
    EXPECT_TRUE(PixelIs(frame, 60, 160, kBlack)) << "above";
    EXPECT_TRUE(PixelIs(frame, 200, 150, Color32(128, 0, 128, 255), 3)) << "half way: half of each";
    EXPECT_TRUE(PixelIs(frame, 340, 150, Color32(10, 0, 245, 255), 3)) << "near the end";
    EXPECT_TRUE(PixelIs(frame, 45, 150, kBlack)) << "no cap before the first point";
}

TEST_F(HeadlessRender, LineWidthJoinsSpaceAndCapsFollowTheSettings) {
    struct Case {
        const char* label;
        std::function<void(LineRenderer*)> setup;
        // Pixel x, pixel y and the colour expected there.
        std::vector<std::tuple<int, int, Color32>> probes;
    };
    // With widths 0 to 0.4, the line at pixel 60 is only 0.035 * 40 = 1.4 pixels high, so row 145
    // is black. At pixel 340 it is about 39 high, which covers rows 135 and 165 but not 178. Round
    // caps add half the width, 10 pixels, so that line spans 40 to 360.
    const Case cases[] = {
        {"start and end widths", [](LineRenderer* l) { l->SetStartWidth(0.0f); l->SetEndWidth(0.4f); },
         {{60, 145, kBlack}, {340, 135, kWhite}, {340, 165, kWhite}, {340, 178, kBlack}}},
        {"a width curve replaces them", [](LineRenderer* l) { l->SetWidthCurve(AnimationCurve::Linear(0, 0.4f, 1, 0.0f)); },
         {{60, 135, kWhite}, {340, 145, kBlack}}},
        {"the multiplier scales", [](LineRenderer* l) { l->SetWidthMultiplier(2.0f); }, {{200, 131, kWhite}, {200, 128, kBlack}}},
        {"local space follows the node", [](LineRenderer* l) { l->SetUseWorldSpace(false); l->transform()->SetLocalPosition({0, 1, 0}); },
         {{200, 250, kWhite}, {200, 150, kBlack}}},
        {"round caps reach past the ends", [](LineRenderer* l) { l->SetNumCapVertices(6); }, {{45, 150, kWhite}, {355, 150, kWhite}, {38, 150, kBlack}}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty scene, so the settings and the line of the case before
        // cannot show in its picture.
        ClearScene();
        MakeCamera();
        LineRenderer* line = MakeLine({{-1.5f, 0, 0}, {1.5f, 0, 0}}, 0.2f);
        c.setup(line);
        Image frame = Frame();
        for (auto [x, y, expected] : c.probes) EXPECT_TRUE(PixelIs(frame, x, y, expected)) << c.label << " at " << x << "," << y;
    }
}

TEST_F(HeadlessRender, LineJoinsAreMitredAndLoopsClose) {
    MakeCamera();
    // An L: along the bottom, then up. The outer corner of the bend is at (0.1, -1.1): pixel (210, 40).
    LineRenderer* bend = MakeLine({{-1.5f, -1, 0}, {0, -1, 0}, {0, 1, 0}}, 0.2f);
    Image frame = Frame();
    // A bevelled corner would run straight from (200, 40) to (210, 50) and leave this pixel black,
    // so only a full mitre passes.
    EXPECT_TRUE(PixelIs(frame, 208, 42, kWhite)) << "the outer corner is filled";
    EXPECT_TRUE(PixelIs(frame, 205, 150, kWhite)) << "the upright part";
    EXPECT_TRUE(PixelIs(frame, 213, 37, kBlack)) << "the miter stops at the corner";

    // The old line must go before the square is drawn: its bottom leg covers rows 40 to 59 from
    // pixel 50 on and would turn the last probe, (92, 42), white by itself.
    DestroyImmediate(bend->transform());
    LineRenderer* square = MakeLine({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, 0.2f);
    Image open = Frame();
    EXPECT_TRUE(PixelIs(open, 100, 150, kBlack)) << "open: no left side";
    square->SetLoop(true);
    Image closed = Frame();
    EXPECT_TRUE(PixelIs(closed, 100, 150, kWhite)) << "loop: the last point joins the first";
    // The outer tip of this corner is at (-1.1, -1.1), pixel (90, 40), so the probe sits just
    // inside it.
    EXPECT_TRUE(PixelIs(closed, 92, 42, kWhite)) << "with a mitred corner there too";
}

TEST_F(HeadlessRender, ARoundEndedLineTurningBackStaysWithinItsWidth) {
    MakeCamera();
    // Up to a sharp apex at (0, 1) and down again, 0.2 wide: the pen's edge is 0.1 above the apex (pixel
    // row 260). A mitre there would reach 0.2 up; a line with square ends keeps it.
    LineRenderer* peak = MakeLine({{-0.5f, -1, 0}, {0, 1, 0}, {0.5f, -1, 0}}, 0.2f);
    // The setting shapes bends as well as ends: the same count that gives round caps also rounds
    // the join at the apex.
    peak->SetNumCapVertices(6);
    Image round = Frame();
    EXPECT_TRUE(PixelIs(round, 200, 257, kWhite)) << "the apex is covered to the pen's edge";
    EXPECT_TRUE(PixelIs(round, 200, 264, kBlack)) << "and no spike reaches past it";
    // The pixel's centre is about 9.3 pixels from the apex at (200, 250), inside the 10 pixel
    // radius, and beyond the end of both legs, so only the round join can cover it.
    EXPECT_TRUE(PixelIs(round, 207, 255, kWhite)) << "the corner is round on both sides";
    peak->SetNumCapVertices(0);
    Image mitred = Frame();
    // Row 266 is 16 pixels above the apex, out of reach of a round join, so white here proves the
    // pointed one.
    EXPECT_TRUE(PixelIs(mitred, 200, 266, kWhite)) << "square ends keep the mitre";
}

TEST_F(HeadlessRender, ADashedLineLeavesGapsThatRunOnRoundItsCorners) {
    MakeCamera();
    // Dashes 0.4 long with gaps of 0.2 from x = -1.5: dashes end at -1.1, -0.5, 0.1, 0.7, 1.3.
    LineRenderer* line = MakeLine({{-1.5f, 0, 0}, {1.5f, 0, 0}}, 0.2f);
    // One dash and one gap repeat every 60 pixels from pixel 50: dashes cover 50 to 90, 110 to
    // 150, 170 to 210, 230 to 270 and 290 to 330, and the last 20 pixels are a gap.
    line->SetDash(0.4f, 0.2f);
    Image dashed = Frame();
    const std::tuple<int, Color32, const char*> along[] = {
        {70, kWhite, "first dash"}, {100, kBlack, "first gap"}, {130, kWhite, "second dash"},
        {220, kBlack, "third gap"}, {250, kWhite, "fourth dash"}, {340, kBlack, "the line ends in a gap"},
    };
    for (auto [x, expected, label] : along) EXPECT_TRUE(PixelIs(dashed, x, 150, expected)) << label;
    line->SetDash(0.4f, 0.0f);
    EXPECT_TRUE(PixelIs(Frame(), 100, 150, kWhite)) << "no gap length: solid";

    DestroyImmediate(line->transform());
    // The bottom leg is 1.5 long, so the dash from 1.2 to 1.6 along turns the corner at (0, -1).
    LineRenderer* bend = MakeLine({{-1.5f, -1, 0}, {0, -1, 0}, {0, 1, 0}}, 0.2f);
    // The pattern is measured along the whole path and does not restart at a point. The third dash
    // uses 0.3 of its length before the corner and the other 0.1 above it, up to row 60; the gap
    // then lasts to row 80.
    bend->SetDash(0.4f, 0.2f);
    Image corner = Frame();
    EXPECT_TRUE(PixelIs(corner, 185, 50, kWhite)) << "before the corner";
    EXPECT_TRUE(PixelIs(corner, 200, 57, kWhite)) << "after the corner, the same dash";
    EXPECT_TRUE(PixelIs(corner, 200, 65, kBlack)) << "then a gap going up";
}

TEST(LineRenderer, PositionsKeepTheirCountAndCheckIndices) {
    Engine engine;
    auto* line = Node::Create("Line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(0.0f)) << "new points start at the origin";
    line->SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 2, 3));
    // With three points the valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(line->SetPosition(3, {}), IndexOutOfRangeException);
    EXPECT_THROW(line->GetPosition(-1), IndexOutOfRangeException);

    // One point more than the count holds; the fourth is dropped.
    const std::vector<glm::vec3> more = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    line->SetPositions(more);
    EXPECT_EQ(line->positionCount(), 3) << "setting points leaves the count alone";
    EXPECT_EQ(line->GetPosition(2), glm::vec3(3, 0, 0));
    // The buffer is longer than the line, so the returned number tells how many entries were
    // filled.
    std::vector<glm::vec3> out(5);
    EXPECT_EQ(line->GetPositions(out), 3);
    EXPECT_EQ(out[0], glm::vec3(1, 0, 0));
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions().size(), 1u);
}

TEST_F(HeadlessRender, TrailGrowsBehindTheMovingNodeAndFadesAfterItsTime) {
    MakeCamera();
    Node* node = Node::Create("Finger");
    node->SetLocalPosition({-1.5f, 0, 0});
    auto* trail = node->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.05f);
    trail->SetStartWidth(0.2f);
    trail->SetEndWidth(0.2f);

    // 0.05 units a frame for 10 frames, then 10 more.
    for (int i = 0; i < 10; ++i) {
        node->SetLocalPosition({-1.5f + 0.05f * static_cast<float>(i + 1), 0, 0});
        engine().Step();
    }
    // The node is now at x = -1, pixel 100, which puts probe 80 behind it and probe 130 ahead.
    int early = trail->positionCount();
    Image half = device().ReadBackBuffer();
    EXPECT_TRUE(PixelIs(half, 80, 150, kWhite)) << "behind the node";
    EXPECT_TRUE(PixelIs(half, 130, 150, kBlack)) << "not yet reached";
    for (int i = 10; i < 20; ++i) {
        node->SetLocalPosition({-1.5f + 0.05f * static_cast<float>(i + 1), 0, 0});
        engine().Step();
    }
    EXPECT_GT(trail->positionCount(), early);
    Image full = device().ReadBackBuffer();
    EXPECT_TRUE(PixelIs(full, 80, 150, kWhite));
    EXPECT_TRUE(PixelIs(full, 140, 150, kWhite));
    EXPECT_TRUE(PixelIs(full, 140, 165, kBlack)) << "as wide as set";

    // At rest the points age out: 0.5 s is 30 frames.
    engine().Step(20);
    // Forty frames have passed and a point lives for 30, so what was laid in the first ten, left
    // of pixel 100, has expired. The point at pixel 140 dates from frame 18 and is 22 frames old.
    // After 15 more frames even the newest, from frame 20, is 35 old.
    Image ageing = device().ReadBackBuffer();
    EXPECT_TRUE(PixelIs(ageing, 60, 150, kBlack)) << "the oldest part has gone";
    EXPECT_TRUE(PixelIs(ageing, 140, 150, kWhite)) << "the newer part is still there";
    engine().Step(15);
    EXPECT_TRUE(PixelIs(device().ReadBackBuffer(), 140, 150, kBlack)) << "all gone after its time";
    // One point may remain, but a single point has no length to draw.
    EXPECT_LE(trail->positionCount(), 1);
}

TEST_F(HeadlessRender, TrailColourRunsFromTheNodeToTheTailAndEmittingCanStop) {
    MakeCamera();
    Node* node = Node::Create("Finger");
    auto* trail = node->AddComponent<TrailRenderer>();
    trail->SetTime(1.0f);
    trail->SetMinVertexDistance(0.01f);
    trail->SetStartWidth(0.2f);
    trail->SetEndWidth(0.2f);
    trail->SetStartColor(Color::Green());
    trail->SetEndColor(Color::Red());
    for (int i = 0; i <= 30; ++i) {
        node->SetLocalPosition({-1.5f + 0.1f * static_cast<float>(i), 0, 0});
        engine().Step();
    }
    // 30 frames of a 60-frame life: the tail is half way to the end colour.
    Image frame = device().ReadBackBuffer();
    // Colour follows a point's age, not its place along the trail: by place, the tail would be
    // fully red already. Both probes lie 5 pixels inside the ends at 350 and 50.
    Color32 head = frame.GetPixel(345, 150), tail = frame.GetPixel(55, 150);
    EXPECT_GT(head.g, 240) << "fresh points have the start colour";
    EXPECT_NEAR(tail.r, 128, 12) << "the oldest point is half way through its life";
    EXPECT_NEAR(tail.g, 128, 12);

    trail->SetEmitting(false);
    // The oldest point has used only about half of its 60 frames, so none expires during the next
    // step and the count could change only through a new point.
    int before = trail->positionCount();
    node->SetLocalPosition({0, 1, 0});
    engine().Step();
    EXPECT_EQ(trail->positionCount(), before) << "no new points while not emitting";
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    engine().Step();
    EXPECT_TRUE(PixelIs(device().ReadBackBuffer(), 200, 150, kBlack)) << "cleared";
}
