/*
 * Exercises canvas features in two ways. The CanvasFeatures tests build a small node tree, draw it
 * with Frame() and probe single pixels of the returned image, while the CanvasMath tests check
 * scale factors, rects and point conversions by calculation, with no window. Both suite names are
 * aliases of shared fixtures, UIRender and UIEngine. An image from Frame() shows the scene as it
 * was at that call, so a changed component needs another Frame() before it is probed. The screen
 * is 400x300 with y pointing up, and MakeRect and MakeImage place a rect by its lower-left corner.
 */
#include <gtest/gtest.h>
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/BaseMeshEffect.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/ScreenSafeArea.h"
#include "Platform/UI/UILineRenderer.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

using CanvasFeatures = UIRender;

// Counts matches in a half-open box: column x1 and row y1 are left out. The matcher is a plain
// function pointer, so a lambda passed here must not capture.
int CountPixels(const Platform::Image& img, int x0, int y0, int x1, int y1, bool (*match)(Color32)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (match(img.GetPixel(x, y))) ++n;
    return n;
}

TEST_F(CanvasFeatures, CameraCanvasDrawsOnItsPlaneAmongTheWorld) {
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(1.5f);
    camera->SetBackgroundColor(Color::Black());
    Node* square = Node::Create("Square");
    auto* sprite = square->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
    sprite->SetColor(Color::Red());  // pixels 150..250 x 100..200

    // The camera sits at z = -10 looking at the square at z = 0, so a plane distance of 5 puts the
    // canvas at z = -5, in front. The image covers 200..300 x 150..250 and overlaps the square in
    // 200..250 x 150..200, where (225, 175) lies.
    Canvas* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    MakeImage("Front", canvas->GetNode(), 200, 150, 100, 100, Color::Blue());
    auto img = Frame();
    EXPECT_FLOAT_EQ(canvas->GetNode()->Position().z, -5);
    EXPECT_TRUE(PixelIs(img, 225, 175, kBlue)) << "the canvas is nearer than the square";
    EXPECT_TRUE(PixelIs(img, 175, 125, kRed));
    EXPECT_TRUE(PixelIs(img, 290, 240, kBlue)) << "canvas units are pixels";
    EXPECT_TRUE(PixelIs(img, 302, 240, kBlack));

    // The plane moves to z = -10 + 20 = 10, behind the square, which now wins the overlap; (275,
    // 225) is outside the square and stays blue.
    canvas->SetPlaneDistance(20);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 225, 175, kRed)) << "behind the square now";
    EXPECT_TRUE(PixelIs(img, 275, 225, kBlue));
}

TEST_F(CanvasFeatures, NestedCanvasWithOverrideSortingDrawsByItsOwnOrder) {
    Canvas* canvas = MakeCanvas();
    Node* popup = MakeRect("Popup", canvas->GetNode(), 0, 0, 400, 300);
    MakeImage("PopupImage", popup, 100, 100, 100, 100, Color::Red());
    MakeImage("Later", canvas->GetNode(), 150, 150, 100, 100, Color::Green());
    // The two images overlap in 150..200 on both axes, so (175, 175) tells which one was drawn
    // last.
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 175, 175, kGreen)) << "a later sibling draws on top";

    // Override sorting takes the popup out of sibling order and draws it by its own order of 5,
    // yet the nested canvas still belongs to the outer root.
    auto* nested = popup->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 175, 175, kRed));
    EXPECT_TRUE(PixelIs(img, 225, 225, kGreen));
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
}

TEST_F(CanvasFeatures, TextDrawsOnTheCanvasAndFadesWithItsGroup) {
    Canvas* canvas = MakeCanvas();
    Node* label = MakeRect("Label", canvas->GetNode(), 50, 100, 300, 100);
    auto* text = label->AddComponent<Text>();
    text->SetText("あいうえお");
    text->SetFontSize(50);
    // Only near-white pixels count as ink, so the darker antialiased fringe of a glyph is left
    // out.
    auto white = [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto img = Frame();
    const int ink = CountPixels(img, 50, 100, 350, 200, white);
    // A loose lower bound out of 300 x 100 = 30000 pixels, which shows that glyphs were drawn
    // without depending on their exact shapes.
    EXPECT_GT(ink, 500);
    EXPECT_EQ(CountPixels(img, 0, 0, 400, 95, white), 0) << "nothing outside the rect";

    auto* group = label->AddComponent<CanvasGroup>();
    // The group sits on the same node as the text, so this also shows that a group's alpha reaches
    // the graphic beside it, not just child nodes.
    group->SetAlpha(0.0f);
    img = Frame();
    EXPECT_EQ(CountPixels(img, 50, 100, 350, 200, white), 0);
}

TEST_F(CanvasFeatures, LineRendererDrawsABandAlongItsPoints) {
    Canvas* canvas = MakeCanvas();
    auto* line = MakeRect("Line", canvas->GetNode(), 0, 0, 400, 300)->AddComponent<UILineRenderer>();
    // The rect starts at the screen origin, so the points read as pixels. A thickness of 10 puts 5
    // pixels on each side: the first segment fills y 145..155 and the second x 345..355.
    line->SetPoints({{50, 150}, {350, 150}, {350, 250}});
    line->SetLineThickness(10);
    line->SetColor(Color::Green());
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 200, 150, kGreen));
    EXPECT_TRUE(PixelIs(img, 200, 153, kGreen));
    EXPECT_TRUE(PixelIs(img, 200, 158, kBlack));
    EXPECT_TRUE(PixelIs(img, 353, 200, kGreen));
    // This pixel is past the end of the first segment at x = 350 and below the start of the second
    // at y = 150, so only a joined corner covers it.
    EXPECT_TRUE(PixelIs(img, 354, 147, kGreen)) << "the corner is mitred, not notched";
    EXPECT_TRUE(PixelIs(img, 40, 150, kBlack));
}

// Mirrors the mesh left to right about the pivot.
class MirrorX final : public BaseMeshEffect {
public:
    // Vertex positions are relative to the pivot, so negating x mirrors about it. The loop must
    // take references to change the mesh in place. The flip also reverses the winding of the
    // triangles, and the test expects them to be drawn all the same.
    void ModifyMesh(VertexHelper& vh) override {
        for (UIVertex& v : vh.Vertices()) v.position.x = -v.position.x;
    }
};

TEST_F(CanvasFeatures, MeshEffectsRewriteTheMesh) {
    Canvas* canvas = MakeCanvas();
    UI::Image* image = MakeImage("Arrow", canvas->GetNode(), 200, 100, 100, 50, Color::Red());
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 250, 125, kRed));
    // The pivot is on the image's left edge at x = 200, so 200..300 becomes 100..200. Adding or
    // disabling the effect has to refresh the mesh by itself, as the test asks for no rebuild.
    auto* mirror = image->GetNode()->AddComponent<MirrorX>();
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 250, 125, kBlack));
    EXPECT_TRUE(PixelIs(img, 150, 125, kRed));
    mirror->SetEnabled(false);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 250, 125, kRed));
}

TEST_F(CanvasFeatures, TiledImageRepeatsItsSprite) {
    Canvas* canvas = MakeCanvas();
    auto tex = Texture2D::Create(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) tex->SetPixel32(x, y, x < 10 ? kRed : kBlue);
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    // A 50-unit width holds two whole 20-texel tiles, at 100..120 and 120..140, plus 10 units that
    // show only the red half of a third.
    UI::Image* tiles = MakeImage("Tiles", canvas->GetNode(), 100, 100, 50, 10);
    tiles->SetSprite(Sprite::Create(tex));
    tiles->SetType(UI::Image::Type::Tiled);
    auto img = Frame();
    for (int tile = 0; tile < 2; ++tile) {
        EXPECT_TRUE(PixelIs(img, 102 + 20 * tile, 105, kRed)) << tile;
        EXPECT_TRUE(PixelIs(img, 112 + 20 * tile, 105, kBlue)) << tile;
    }
    // Squeezing the whole sprite into 140..150 would put its blue half at x = 145, so red here
    // proves the cut.
    EXPECT_TRUE(PixelIs(img, 145, 105, kRed)) << "the last tile is cut, not squeezed";
    EXPECT_TRUE(PixelIs(img, 151, 105, kBlack));
}

TEST_F(CanvasFeatures, WorldSpaceCanvasStandsWhereItsNodeIs) {
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(1.5f);
    camera->SetBackgroundColor(Color::Black());
    Canvas* canvas = MakeCanvas("Sign");
    // A world-space canvas keeps the size, scale and position given to its node, unlike an overlay
    // root, whose rect follows the screen.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    Node* node = canvas->GetNode();
    node->Rect()->SetSizeDelta({100, 100});
    node->SetLocalScale({0.01f, 0.01f, 0.01f});  // 100 canvas units = 1 world unit = 100 pixels
    node->SetPosition({1, 0, 0});
    UI::Image* face = MakeImage("Face", node, 0, 0, 100, 100, Color::Green());
    // With anchors spanning the parent, the size delta is added to the parent's size, so zero
    // gives exactly 100x100 units. On screen the face covers 250..350 x 100..200.
    face->rectTransform()->SetAnchorMin({0, 0});
    face->rectTransform()->SetAnchorMax({1, 1});
    face->rectTransform()->SetSizeDelta({0, 0});
    face->rectTransform()->SetAnchoredPosition({0, 0});
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 300, 150, kGreen));
    EXPECT_TRUE(PixelIs(img, 255, 105, kGreen));
    EXPECT_TRUE(PixelIs(img, 245, 150, kBlack));
}

// No window: conversions and scaling.

using CanvasMath = UIEngine;

TEST_F(CanvasMath, ScalerFactorsFollowTheirMode) {
    using M = CanvasScaler::ScreenMatchMode;
    struct Case {
        CanvasScaler::ScaleMode mode;
        M match;
        float weight;
        glm::vec2 screen;
        float expected;
    };
    // The expected values follow from a 1920x1080 reference. Screen 2400x1080 has ratios 1.25 and
    // 1, of which Expand takes the smaller and Shrink the larger. Matching blends the ratios on a
    // logarithmic scale: 3840x540 gives 2 and 0.5, and a weight of 0.5 yields 1, where a plain
    // average would give 1.25.
    const Case cases[] = {
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, M::Expand, 0, {960, 540}, 0.5f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, M::Expand, 0, {2400, 1080}, 1.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, M::Shrink, 0, {2400, 1080}, 1.25f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0, {3840, 1080}, 2.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 1, {3840, 1080}, 1.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0.5f, {3840, 540}, 1.0f},
        {CanvasScaler::ScaleMode::ConstantPixelSize, M::Expand, 0, {960, 540}, 1.0f},
    };
    for (const Case& c : cases) {
        Node* node = Node::Create("Scaled");
        auto* scaler = node->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.expected, 1e-5) << c.screen.x << "x" << c.screen.y;
        DestroyImmediate(node);
    }
}

TEST_F(CanvasMath, RootCanvasRectCoversTheScreenInCanvasUnits) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetNode()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    // No frame runs here, so the scaler's factor must be applied by hand: 400x300 pixels at factor
    // 2 become 200x150 units, while the position stays in pixels.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->GetNode()->Rect()->rect().size(), glm::vec2(200, 150));
    EXPECT_EQ(canvas->GetNode()->Position(), glm::vec3(200, 150, 0));

    // A child anchored at the top-right corner.
    Node* badge = MakeRect("Badge", canvas->GetNode(), 0, 0, 20, 10);
    badge->Rect()->SetAnchorMin({1, 1});
    badge->Rect()->SetAnchorMax({1, 1});
    badge->Rect()->SetPivot({1, 1});
    // The 20x10 unit badge is 40x20 pixels and ends at the screen's top-right corner, so it covers
    // 360..400 x 280..300. Local points are measured from its pivot there: (380, 290) is (-20,
    // -10) pixels, or (-10, -5) units.
    const Rect screen = RectTransformUtility::ScreenRect(badge->Rect(), nullptr);
    EXPECT_NEAR(screen.x, 360, 1e-4);
    EXPECT_NEAR(screen.y, 280, 1e-4);
    EXPECT_NEAR(screen.width, 40, 1e-4);
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(badge->Rect(), {380, 290}, nullptr, local));
    EXPECT_NEAR(local.x, -10, 1e-4);
    EXPECT_NEAR(local.y, -5, 1e-4);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(badge->Rect(), {399, 299}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(badge->Rect(), {359, 299}, nullptr));
    // The point is 5 pixels, or 2.5 units, inside the left edge, so a left padding of 10 excludes
    // it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(badge->Rect(), {365, 295}, nullptr, glm::vec4(10, 0, 0, 0)))
        << "padding insets the rect";
    // Canvas points start at the canvas centre: 200 + 10 * 2 = 220, and the reverse call must
    // return 10.
    const glm::vec3 world = RectTransformUtility::CanvasToWorldPoint(canvas, {10, 0});
    EXPECT_NEAR(world.x, 220, 1e-4);
    EXPECT_NEAR(RectTransformUtility::WorldToCanvasPoint(canvas, world).x, 10, 1e-4);
}

TEST_F(CanvasMath, SafeAreaIsTheWholeScreenUnlessSet) {
    EXPECT_EQ(Screen::safeArea().size(), glm::vec2(400, 300));
    Screen::SetSafeArea({0, 40, 400, 220});
    EXPECT_EQ(Screen::safeArea().y, 40);
    // Dropping the override brings the height back from 220 to 300 and leaves no custom area set
    // when the test ends.
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea().height, 300);
}

}  // namespace
}  // namespace UITest
