/*
 * Draws small canvases and checks the result pixel by pixel: image types, masks, group alpha,
 * sorting, raw textures, batching and screen scaling. Tests follow one path: MakeCanvas, MakeRect
 * and MakeImage build the tree, Frame() draws it, and PixelIs compares chosen pixels, usually just
 * inside and just outside an expected edge. The draw counters read from CanvasSystem and
 * RenderSystem describe the latest frame, so they too are only meaningful after Frame().
 * CanvasRendering is an alias of the shared UIRender fixture, and CanvasScaling derives from it to
 * change the window size.
 */
#include <gtest/gtest.h>
#include "Platform/Render/RenderSystem.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/UITestSupport.h"

namespace UITest {
namespace {

using CanvasRendering = UIRender;

// 30x30: 10-pixel red corners, green edges, blue centre.
std::shared_ptr<Sprite> NineSliceSprite() {
    auto tex = Texture2D::Create(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Counts on how many axes the texel lies in a 10-texel border: 2 makes a corner, 1 an
            // edge and 0 the centre. For example, (5, 15) is in the border on x only and turns
            // green.
            const int edges = (x < 10 || x >= 20 ? 1 : 0) + (y < 10 || y >= 20 ? 1 : 0);
            tex->SetPixel32(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
        }
    // Point filtering keeps the colours pure up to the slice lines; blending would tint the pixels
    // probed right beside them.
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    // The last argument is the border, 10 texels on each side, matching the coloured bands. It is
    // what tells a sliced image where to cut.
    return Sprite::Create(tex, Rect{0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, glm::vec4(10, 10, 10, 10));
}

TEST_F(CanvasRendering, SlicedImageKeepsItsCornersAtSpriteSize) {
    Canvas* canvas = MakeCanvas();
    // The panel covers 50..250 x 50..150, so the last pixels inside are 249 and 149.
    UI::Image* panel = MakeImage("Panel", canvas->GetNode(), 50, 50, 200, 100);
    panel->SetSprite(NineSliceSprite());
    panel->SetType(UI::Image::Type::Sliced);
    auto img = Frame();
    // Corners stay 10 pixels square however far the panel stretches.
    for (auto [x, y] : {std::pair{50, 50}, {59, 59}, {240, 140}, {249, 149}, {50, 149}, {249, 50}}) EXPECT_TRUE(PixelIs(img, x, y, kRed));
    // Together with the red probe at (59, 59) this pins the slice line to exactly 10 pixels; (239,
    // 139) does the same at the opposite corner.
    EXPECT_TRUE(PixelIs(img, 60, 60, kBlue));
    EXPECT_TRUE(PixelIs(img, 239, 139, kBlue));
    // Edges stretch along their length only.
    EXPECT_TRUE(PixelIs(img, 55, 100, kGreen));
    EXPECT_TRUE(PixelIs(img, 150, 55, kGreen));
    EXPECT_TRUE(PixelIs(img, 150, 145, kGreen));
    EXPECT_TRUE(PixelIs(img, 150, 100, kBlue));
    EXPECT_TRUE(PixelIs(img, 49, 100, kBlack));
    EXPECT_TRUE(PixelIs(img, 250, 100, kBlack));

    // Only the middle slice goes away, while the border slices are still drawn.
    panel->SetFillCenter(false);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 150, 100, kBlack));
    EXPECT_TRUE(PixelIs(img, 55, 100, kGreen));
}

TEST_F(CanvasRendering, SimpleImageStretchesAndPreservesAspectAroundThePivot) {
    Canvas* canvas = MakeCanvas();
    auto sprite = Sprite::Create(SolidTexture(20, 10, kWhite));
    UI::Image* image = MakeImage("Picture", canvas->GetNode(), 100, 100, 100, 100);
    image->SetSprite(sprite);
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 105, 105, kWhite));
    EXPECT_TRUE(PixelIs(img, 195, 195, kWhite));

    image->SetPreserveAspect(true);
    // Moving the pivot from the lower-left corner to the centre would shift the rect, so the
    // position changes with it and the rect still covers 100..200 on both axes. The fitted picture
    // then spans y 125..175.
    image->rectTransform()->SetPivot({0.5f, 0.5f});
    image->rectTransform()->SetAnchoredPosition({150, 150});
    img = Frame();
    // 2:1 in a square: 100 wide, 50 high, centred on the pivot.
    EXPECT_TRUE(PixelIs(img, 150, 130, kWhite));
    EXPECT_TRUE(PixelIs(img, 150, 120, kBlack));
    EXPECT_TRUE(PixelIs(img, 150, 180, kBlack));
    EXPECT_TRUE(PixelIs(img, 102, 150, kWhite));
}

TEST_F(CanvasRendering, FilledImagesCoverTheirFilledPart) {
    Canvas* canvas = MakeCanvas();
    auto sprite = Sprite::Create(SolidTexture(8, 8, kWhite));
    UI::Image* bar = MakeImage("Bar", canvas->GetNode(), 20, 20, 200, 40);
    bar->SetSprite(sprite);
    bar->SetType(UI::Image::Type::Filled);
    bar->SetFillMethod(UI::Image::FillMethod::Horizontal);
    // Half of 200 pixels ends the bar at 20 + 100 = 120, and the probes at 118 and 122 straddle
    // that cut.
    bar->SetFillAmount(0.5f);

    // The dial covers 200..400 x 80..280. Its origin and direction are left at their defaults,
    // which the first set of probes relies on.
    UI::Image* dial = MakeImage("Dial", canvas->GetNode(), 200, 80, 200, 200);
    dial->SetSprite(sprite);
    dial->SetType(UI::Image::Type::Filled);
    dial->SetFillMethod(UI::Image::FillMethod::Radial360);
    dial->SetFillAmount(0.25f);

    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 25, 40, kWhite));
    EXPECT_TRUE(PixelIs(img, 118, 40, kWhite));
    EXPECT_TRUE(PixelIs(img, 122, 40, kBlack));
    EXPECT_TRUE(PixelIs(img, 215, 40, kBlack));

    // A quarter from the bottom, clockwise: the lower-left quadrant around the centre (300, 180).
    EXPECT_TRUE(PixelIs(img, 250, 130, kWhite));
    // The sweep is cut from the square image, not from a disc, so a filled quadrant reaches right
    // into the corner.
    EXPECT_TRUE(PixelIs(img, 205, 85, kWhite));
    // This probe and the next sit 4 pixels either side of x = 300, the line from the centre down
    // to the bottom edge where the sweep starts.
    EXPECT_TRUE(PixelIs(img, 296, 90, kWhite));
    EXPECT_TRUE(PixelIs(img, 304, 90, kBlack));
    EXPECT_TRUE(PixelIs(img, 350, 130, kBlack));
    EXPECT_TRUE(PixelIs(img, 250, 230, kBlack));
    EXPECT_TRUE(PixelIs(img, 350, 230, kBlack));

    // Counter-clockwise from the right edge, three quarters leave only the lower-right quadrant empty.
    dial->SetFillOrigin(static_cast<int>(UI::Image::Origin360::Right));
    // The sweep now passes the upper-right, upper-left and lower-left quadrants in turn. Both the
    // origin and the direction differ from the first frame, so the empty quadrant moves to the
    // lower right.
    dial->SetFillClockwise(false);
    dial->SetFillAmount(0.75f);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 350, 230, kWhite));
    EXPECT_TRUE(PixelIs(img, 250, 230, kWhite));
    EXPECT_TRUE(PixelIs(img, 250, 130, kWhite));
    EXPECT_TRUE(PixelIs(img, 350, 130, kBlack));
}

// Uses the same layout and cuts as the test with a sprite, so the fill type must still apply when
// there is no sprite to take geometry from.
TEST_F(CanvasRendering, FilledImagesWithoutASpriteFillAPlainQuad) {
    Canvas* canvas = MakeCanvas();
    UI::Image* bar = MakeImage("Bar", canvas->GetNode(), 20, 20, 200, 40);
    bar->SetType(UI::Image::Type::Filled);
    bar->SetFillMethod(UI::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);

    UI::Image* dial = MakeImage("Dial", canvas->GetNode(), 200, 80, 200, 200);
    dial->SetType(UI::Image::Type::Filled);
    dial->SetFillMethod(UI::Image::FillMethod::Radial360);
    dial->SetFillAmount(0.25f);

    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 25, 40, kWhite));
    EXPECT_TRUE(PixelIs(img, 118, 40, kWhite));
    EXPECT_TRUE(PixelIs(img, 122, 40, kBlack));
    EXPECT_TRUE(PixelIs(img, 250, 130, kWhite));
    EXPECT_TRUE(PixelIs(img, 350, 130, kBlack));
    EXPECT_TRUE(PixelIs(img, 350, 230, kBlack));

    // The probed pixel was white in the previous frame, so black shows that the old mesh is gone
    // and not merely left unchanged.
    bar->SetFillAmount(0.0f);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 25, 40, kBlack)) << "an empty fill draws nothing";
}

TEST_F(CanvasRendering, RadialFillsSweepFromTheirOrigin) {
    using I = UI::Image;
    // One fill setup with a pixel that must be covered and one that must not. Swapping only the
    // direction swaps the two pixels. Half of Radial90 is cut along the diagonal from the corner,
    // half of Radial180 at x = 200, and 0.3 of the vertical fill reaches from y = 250 down to 190.
    struct Case {
        const char* label;
        I::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::pair<int, int> filled, empty;
    };
    // The image covers pixels 100..300 x 50..250.
    const Case cases[] = {
        {"quarter from the bottom-left corner, clockwise from its left edge", I::FillMethod::Radial90,
         static_cast<int>(I::Origin90::BottomLeft), true, 0.5f, {110, 230}, {290, 60}},
        {"the same counter-clockwise starts at the bottom edge", I::FillMethod::Radial90, static_cast<int>(I::Origin90::BottomLeft), false,
         0.5f, {290, 60}, {110, 230}},
        {"half disc on the bottom edge, clockwise from the left", I::FillMethod::Radial180, static_cast<int>(I::Origin180::Bottom), true,
         0.5f, {120, 100}, {280, 100}},
        {"half disc on the bottom edge, counter-clockwise from the right", I::FillMethod::Radial180, static_cast<int>(I::Origin180::Bottom),
         false, 0.5f, {280, 100}, {120, 100}},
        {"from the top, downwards", I::FillMethod::Vertical, static_cast<int>(I::OriginVertical::Top), true, 0.3f, {200, 240}, {200, 180}},
    };
    Canvas* canvas = MakeCanvas();
    auto sprite = Sprite::Create(SolidTexture(8, 8, kWhite));
    for (const Case& c : cases) {
        UI::Image* image = MakeImage("Fill", canvas->GetNode(), 100, 50, 200, 200);
        image->SetSprite(sprite);
        image->SetType(I::Type::Filled);
        image->SetFillMethod(c.method);
        // The origin is a plain int whose meaning depends on the fill method, so a case must cast
        // from the enum that belongs to its method.
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        auto img = Frame();
        EXPECT_TRUE(PixelIs(img, c.filled.first, c.filled.second, kWhite)) << c.label;
        EXPECT_TRUE(PixelIs(img, c.empty.first, c.empty.second, kBlack)) << c.label;
        // All cases use the same rect, so an image left behind would show through the part the
        // next case expects to be black.
        DestroyImmediate(image->GetNode());
    }
}

TEST_F(CanvasRendering, MaskShowsChildrenOnlyInsideItsGraphic) {
    Canvas* canvas = MakeCanvas();
    // The mask's shape is a disc: transparent texels outside it do not count.
    auto disc = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Adding 0.5 measures from texel centres, which keeps the disc symmetric about (32,
            // 32). Stretched over the 100-unit rect, its radius of 32 texels becomes 50 pixels
            // around (150, 150).
            const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            disc->SetPixel32(x, y, dx * dx + dy * dy <= 32 * 32 ? kWhite : Color32(0, 0, 0, 0));
        }
    disc->Apply();
    UI::Image* maskImage = MakeImage("Mask", canvas->GetNode(), 100, 100, 100, 100);
    maskImage->SetSprite(Sprite::Create(disc));
    auto* mask = maskImage->GetNode()->AddComponent<Mask>();
    // The graphic still shapes the mask but is not drawn itself.
    mask->SetShowMaskGraphic(false);
    // Placed relative to the mask node, the content covers 0..300 on both axes, so the black
    // probes below are inside it and only the mask can have removed it.
    MakeImage("Content", maskImage->GetNode(), -100, -100, 300, 300, Color::Red());
    UI::Image* after = MakeImage("After", canvas->GetNode(), 300, 100, 50, 50, Color::Green());

    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 150, 150, kRed));
    EXPECT_TRUE(PixelIs(img, 105, 150, kRed));
    // About 66 pixels from the centre, beyond the radius of 50, while (105, 150) is about 45 away
    // and stays visible.
    EXPECT_TRUE(PixelIs(img, 103, 103, kBlack)) << "outside the disc, inside the mask rect";
    EXPECT_TRUE(PixelIs(img, 50, 50, kBlack));
    EXPECT_TRUE(PixelIs(img, 250, 150, kBlack));
    // A sibling after the mask is not cut by it.
    EXPECT_TRUE(PixelIs(img, 325, 125, kGreen));
    (void)after;

    // The mask graphic is drawn beneath its children, so the content still hides the blue. The
    // clear image covers 140..160, right over the probe, and must not punch through the content
    // either.
    mask->SetShowMaskGraphic(true);
    maskImage->SetColor(Color::Blue());
    MakeImage("Hole", maskImage->GetNode(), 40, 40, 20, 20, Color::Clear());
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 150, 150, kRed));
}

TEST_F(CanvasRendering, NestedMasksIntersect) {
    Canvas* canvas = MakeCanvas();
    auto sprite = Sprite::Create(SolidTexture(4, 4, kWhite));
    UI::Image* outer = MakeImage("Outer", canvas->GetNode(), 50, 50, 200, 200);
    outer->SetSprite(sprite);
    outer->GetNode()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Relative to the outer mask, the inner one covers 150..350 on screen. The outer covers
    // 50..250, so content may only show in 150..250.
    UI::Image* inner = MakeImage("Inner", outer->GetNode(), 100, 100, 200, 200);
    inner->SetSprite(sprite);
    inner->GetNode()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Content", inner->GetNode(), -200, -200, 600, 600, Color::Red());
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 200, 200, kRed));   // in both
    EXPECT_TRUE(PixelIs(img, 100, 100, kBlack)); // outer only
    EXPECT_TRUE(PixelIs(img, 270, 270, kBlack)); // inner only
}

TEST_F(CanvasRendering, RectMask2DClipsItsSubtree) {
    Canvas* canvas = MakeCanvas();
    // The viewport clips to 100..200 x 100..180 and has no graphic of its own, so it adds nothing
    // to the graphics count.
    Node* viewport = MakeRect("Viewport", canvas->GetNode(), 100, 100, 100, 80);
    viewport->AddComponent<RectMask2D>();
    MakeImage("Content", viewport, -50, -50, 300, 300, Color::Red());
    // Lands at x 300..350, fully outside the viewport, so it is dropped before drawing and only
    // the content is counted.
    MakeImage("Far", viewport, 200, 0, 50, 50, Color::Green());
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 101, 101, kRed));
    EXPECT_TRUE(PixelIs(img, 198, 178, kRed));
    EXPECT_TRUE(PixelIs(img, 99, 150, kBlack));
    EXPECT_TRUE(PixelIs(img, 150, 181, kBlack));
    EXPECT_TRUE(PixelIs(img, 320, 120, kBlack));
    EXPECT_EQ(CanvasSystem::Get()->LastStats().graphics, 1) << "the graphic wholly outside is not drawn";
}

TEST_F(CanvasRendering, CanvasGroupAlphaMultipliesTheSubtree) {
    Canvas* canvas = MakeCanvas();
    Node* group = MakeRect("Group", canvas->GetNode(), 0, 0, 400, 300);
    auto* cg = group->AddComponent<CanvasGroup>();
    cg->SetAlpha(0.5f);
    MakeImage("White", group, 50, 50, 100, 100);
    Node* inner = MakeRect("Inner", group, 200, 50, 100, 100);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Quarter", inner, 0, 0, 100, 100);
    auto img = Frame();
    // White at alpha 0.5 over black gives about 128. The inner group multiplies it again, 0.5 *
    // 0.5 = 0.25, which gives about 64. The tolerance of 3 absorbs rounding.
    EXPECT_TRUE(PixelIs(img, 100, 100, Color32(128, 128, 128, 255), 3));
    EXPECT_TRUE(PixelIs(img, 250, 100, Color32(64, 64, 64, 255), 3));

    // Without the parent's factor only the inner 0.5 is left, so the value returns to 128.
    inner->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 250, 100, Color32(128, 128, 128, 255), 3));
}

TEST_F(CanvasRendering, LaterSiblingsAndHigherSortingOrdersDrawOnTop) {
    // The canvas named Back has the higher order and starts on top. All three images cover (130,
    // 130), so that pixel shows which canvas wins.
    Canvas* back = MakeCanvas("Back", 5);
    Canvas* front = MakeCanvas("Front", 1);
    MakeImage("A", back->GetNode(), 50, 50, 100, 100, Color::Red());
    MakeImage("B", back->GetNode(), 100, 100, 100, 100, Color::Green());
    MakeImage("C", front->GetNode(), 120, 120, 20, 20, Color::Blue());
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 75, 75, kRed));
    EXPECT_TRUE(PixelIs(img, 125, 125, kGreen));
    EXPECT_TRUE(PixelIs(img, 130, 130, kGreen)) << "the canvas with sorting order 5 covers the one with 1";

    front->SetSortingOrder(9);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 130, 130, kBlue));
}

TEST_F(CanvasRendering, RawImageShowsItsUvRect) {
    Canvas* canvas = MakeCanvas();
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel32(0, 0, kRed);
    tex->SetPixel32(1, 0, kGreen);
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    Node* node = MakeRect("Raw", canvas->GetNode(), 100, 100, 100, 100);
    auto* raw = node->AddComponent<RawImage>();
    raw->SetTexture(tex);
    // Selects the right half of the two-texel texture, which is only the green texel. Showing the
    // full texture would make the left probe red.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    auto img = Frame();
    EXPECT_TRUE(PixelIs(img, 105, 150, kGreen));
    EXPECT_TRUE(PixelIs(img, 195, 150, kGreen));
}

TEST_F(CanvasRendering, GraphicsOfOneTextureShareADrawItemUnlessOrderMatters) {
    Canvas* canvas = MakeCanvas();
    auto a = Sprite::Create(SolidTexture(4, 4, kWhite));
    auto b = Sprite::Create(SolidTexture(4, 4, kRed));
    // Images 8 wide at steps of 10 never touch each other, and the B row starts at y = 20, clear
    // of the A row, so overlap cannot force extra batches here.
    for (int i = 0; i < 10; ++i) MakeImage("A", canvas->GetNode(), 10.0f * i, 0, 8, 8)->SetSprite(a);
    for (int i = 0; i < 5; ++i) MakeImage("B", canvas->GetNode(), 10.0f * i, 20, 8, 8)->SetSprite(b);
    // Clear of the B images, this one joins the first batch.
    UI::Image* late = MakeImage("A2", canvas->GetNode(), 0, 40, 8, 8);
    late->SetSprite(a);
    // The image is not needed; the frame is drawn to fill the counters. The 10 + 5 + 1 graphics
    // use two textures and so fit in two items.
    Frame();
    EXPECT_EQ(CanvasSystem::Get()->LastStats().graphics, 16);
    EXPECT_EQ(CanvasSystem::Get()->LastStats().items, 2);
    EXPECT_EQ(engine().GetSystem<RenderSystem>().LastFrame().drawCalls, 2);

    // On top of a B image it must stay after it.
    late->rectTransform()->SetAnchoredPosition({12, 22});
    auto img = Frame();
    // The moved image covers 12..20 x 22..30 and overlaps the B image at 10..18 x 20..28. Joining
    // the first batch would put it underneath, so the order becomes A, B, A with three items.
    EXPECT_EQ(CanvasSystem::Get()->LastStats().items, 3);
    EXPECT_TRUE(PixelIs(img, 15, 25, kWhite));
    EXPECT_TRUE(PixelIs(img, 11, 21, kRed));
}

// Opens a 960x540 window, half of the 1920x1080 reference on both axes, by overriding the size
// that the base fixture supplies.
class CanvasScaling : public UIRender {
protected:
    glm::ivec2 WindowSize() const override { return {960, 540}; }
};

TEST_F(CanvasScaling, ScaleWithScreenSizeHalvesAReferenceLayoutAtHalfResolution) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetNode()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // 400x200 reference units from (200, 100).
    MakeImage("Box", canvas->GetNode(), 200, 100, 400, 200, Color::Red());
    auto img = Frame();
    // Read after Frame(), once the scaler has been applied. The canvas keeps its full reference
    // size in units, and the factor of 0.5 turns the box at 200..600 x 100..300 into pixels
    // 100..300 x 50..150.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->GetNode()->Rect()->rect().size(), glm::vec2(1920, 1080));
    EXPECT_TRUE(PixelIs(img, 101, 51, kRed));
    EXPECT_TRUE(PixelIs(img, 298, 148, kRed));
    EXPECT_TRUE(PixelIs(img, 99, 75, kBlack));
    EXPECT_TRUE(PixelIs(img, 302, 75, kBlack));
    EXPECT_TRUE(PixelIs(img, 200, 152, kBlack));
}

}  // namespace
}  // namespace UITest
