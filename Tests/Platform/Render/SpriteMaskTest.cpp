/*
 * Draws a half opaque, half faint mask sprite over plain content in a headless scene and reads
 * back single pixels to see what the mask lets through. MakeMask builds a node carrying the sprite
 * from HalfMaskSprite, a test sets an interaction on the content, and Frame renders the picture
 * that the probes sample. Probes count from the bottom-left corner at 100 pixels per world unit,
 * with the world origin at pixel (200, 150). The last test needs no scene and checks the stencil
 * state behind each interaction.
 */
#include <string>
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// 4x4 texels, 1 unit at 4 pixels per unit: the left half opaque, the right half at alpha 0.3.
std::shared_ptr<Sprite> HalfMaskSprite() {
    // Alpha 77 of 255 is about 0.30, so the right half falls outside the mask at cutoff 0.5 and
    // joins it at 0.2. Point filtering keeps the step between the halves sharp instead of blending
    // alphas across it.
    Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.SetPixel(x, y, Color32(255, 255, 255, x < 2 ? 255 : 77));
    auto texture = Texture2D::Create(image);
    texture->SetFilterMode(FilterMode::Point);
    return Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);
}

SpriteMask* MakeMask(glm::vec3 position, float cutoff = 0.5f) {
    Node* node = Node::Create("Mask");
    node->SetLocalPosition(position);
    auto* mask = node->AddComponent<SpriteMask>();
    mask->SetSprite(HalfMaskSprite());
    mask->SetAlphaCutoff(cutoff);
    return mask;
}

}  // namespace

TEST_F(HeadlessRender, SpriteMaskShowsRenderersInsideOrOutsideItsOpaqueTexels) {
    struct Case {
        const char* label;
        SpriteMaskInteraction interaction;
        float cutoff;
        bool maskEnabled;
        // Over the mask's opaque half, over its faint half, away from it.
        Color32 opaque, faint, away;
    };
    // A disabled mask covers no pixel at all, so inside content vanishes completely while outside
    // content shows completely.
    const Case cases[] = {
        {"inside", SpriteMaskInteraction::VisibleInsideMask, 0.5f, true, kRed, kBlack, kBlack},
        {"outside", SpriteMaskInteraction::VisibleOutsideMask, 0.5f, true, kBlack, kRed, kRed},
        {"none", SpriteMaskInteraction::None, 0.5f, true, kRed, kRed, kRed},
        {"inside, low cutoff takes the faint half", SpriteMaskInteraction::VisibleInsideMask, 0.2f, true, kRed, kRed, kBlack},
        {"inside a disabled mask: nothing", SpriteMaskInteraction::VisibleInsideMask, 0.5f, false, kBlack, kBlack, kBlack},
        {"outside a disabled mask: everything", SpriteMaskInteraction::VisibleOutsideMask, 0.5f, false, kRed, kRed, kRed},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera();
        SpriteMask* mask = MakeMask({0, 0, 0}, c.cutoff);
        mask->SetEnabled(c.maskEnabled);
        SpriteRenderer* r = MakeSquare("Content", {0, 0, 0}, Color::Red());
        // Three by two units cover pixels 50..350 by 50..250. The probe at x 60 is therefore on
        // the content but off the mask, so black there means masked away, not missing content.
        r->transform()->SetLocalScale({3, 2, 1});
        r->SetMaskInteraction(c.interaction);
        Image frame = Frame();
        // The mask covers pixels 150..250; its opaque half is 150..200.
        EXPECT_TRUE(PixelIs(frame, 175, 150, c.opaque)) << c.label << ": over the opaque half";
        EXPECT_TRUE(PixelIs(frame, 225, 150, c.faint)) << c.label << ": over the faint half";
        EXPECT_TRUE(PixelIs(frame, 60, 150, c.away)) << c.label << ": away from the mask";
    }
}

TEST_F(HeadlessRender, SeveralMasksAddUpAndOtherRenderersAreUntouched) {
    MakeCamera();
    // The left mask covers pixels 50..150 with its opaque half at 50..100; the right one covers
    // 250..350 with its opaque half at 250..300.
    MakeMask({-1, 0, 0});
    MakeMask({1, 0, 0});
    SpriteRenderer* inside = MakeSquare("Inside", {0, 0, 0}, Color::Red());
    // The strip spans the full 400 pixel width and y 100..200. The line lies over it at y
    // 140..160, so the probes at y 120 see the strip without the line.
    inside->transform()->SetLocalScale({4, 1, 1});
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer* plain = MakeSquare("Plain", {0, 1, 0}, Color::Blue());
    // Half a unit high around y 1, this covers rows 225..275, clear of both masks' rows 100..200.
    plain->transform()->SetLocalScale({4, 0.5f, 1});
    // A line reacts to masks like any renderer.
    Node* lineNode = Node::Create("Line");
    auto* line = lineNode->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {-2, 0, 0});
    line->SetPosition(1, {2, 0, 0});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.2f);
    line->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);

    Image frame = Frame();
    const Color32 white{255, 255, 255, 255};
    EXPECT_TRUE(PixelIs(frame, 75, 120, kRed)) << "left mask";
    EXPECT_TRUE(PixelIs(frame, 275, 120, kRed)) << "right mask";
    EXPECT_TRUE(PixelIs(frame, 200, 120, kBlack)) << "between the masks";
    EXPECT_TRUE(PixelIs(frame, 125, 120, kBlack)) << "faint half of the left mask";
    EXPECT_TRUE(PixelIs(frame, 75, 250, kBlue)) << "no interaction: drawn everywhere";
    EXPECT_TRUE(PixelIs(frame, 200, 150, white)) << "the line outside the masks";
    // The strip is visible where the line is hidden, so red here proves both interactions at one
    // pixel.
    EXPECT_TRUE(PixelIs(frame, 75, 150, kRed)) << "the line hidden inside a mask";
}

TEST_F(HeadlessRender, CustomRangeMasksOnlyRenderersBetweenBackAndFront) {
    MakeCamera();
    SpriteMask* mask = MakeMask({0, 0, 0});
    // With back 0 and front 5 the mask acts on orders above 0 up to and including 5: order 5 is
    // masked, order 0 is not.
    mask->SetCustomRangeActive(true);
    mask->SetBackSortingOrder(0);
    mask->SetFrontSortingOrder(5);
    struct Case {
        const char* label;
        int order;
        SpriteMaskInteraction interaction;
        Color32 opaque, away;
    };
    const Case cases[] = {
        {"inside, in range", 3, SpriteMaskInteraction::VisibleInsideMask, kRed, kBlack},
        {"inside, at the front key", 5, SpriteMaskInteraction::VisibleInsideMask, kRed, kBlack},
        {"inside, in front of the range", 6, SpriteMaskInteraction::VisibleInsideMask, kBlack, kBlack},
        {"inside, at the back key (excluded)", 0, SpriteMaskInteraction::VisibleInsideMask, kBlack, kBlack},
        {"outside, in front of the range: the mask was taken out", 10, SpriteMaskInteraction::VisibleOutsideMask, kRed, kRed},
        {"outside, in range", 2, SpriteMaskInteraction::VisibleOutsideMask, kBlack, kRed},
    };
    // One square serves all the rows, so each row must set both the order and the interaction, or
    // it would inherit the previous row's.
    SpriteRenderer* r = MakeSquare("Content", {0, 0, 0}, Color::Red());
    r->transform()->SetLocalScale({3, 2, 1});
    for (const Case& c : cases) {
        r->SetSortingOrder(c.order);
        r->SetMaskInteraction(c.interaction);
        Image frame = Frame();
        // An inside renderer beyond the range finds no mask and disappears, while an outside
        // renderer there is drawn whole. Order 6 thus gives black and order 10 gives red over the
        // same opaque texels.
        EXPECT_TRUE(PixelIs(frame, 175, 150, c.opaque)) << c.label;
        EXPECT_TRUE(PixelIs(frame, 60, 150, c.away)) << c.label;
    }
}

TEST(SpriteMask, InteractionStencilUsesOnlyTheMaskBit) {
    StencilState none = SpriteMask::StencilFor(SpriteMaskInteraction::None);
    EXPECT_FALSE(none.enabled);
    // Both interactions must read the mask's bit alone and write nothing, so that drawing content
    // leaves the stencil intact for whatever is drawn after it.
    for (auto interaction : {SpriteMaskInteraction::VisibleInsideMask, SpriteMaskInteraction::VisibleOutsideMask}) {
        StencilState s = SpriteMask::StencilFor(interaction);
        EXPECT_TRUE(s.enabled);
        EXPECT_EQ(s.readMask, SpriteMask::kStencilBit) << "canvas masks keep the low bits";
        EXPECT_EQ(s.writeMask, 0) << "content never changes the stencil";
    }
}
