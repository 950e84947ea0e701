// One scene with every world drawing feature; MYPROJECT_RENDER_SHOWCASE=<file.png> also saves it.
#include <cmath>
#include <cstdlib>
#include <string>
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

constexpr int kShowWidth = 800, kShowHeight = 600;

// Paints an image texel by texel through the callback, which receives (x, y, w, h), and wraps all
// of it in a sprite with a centred pivot. The ppu argument fixes the world size: 32 texels at 32
// make one unit, 64 at 40 make 1.6.
std::shared_ptr<Sprite> Picture(int w, int h, float ppu, glm::vec4 border, Color32 (*paint)(int, int, int, int)) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.SetPixel(x, y, paint(x, y, w, h));
    return Sprite::Create(Texture2D::Create(image), Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, ppu, border);
}

// A rounded panel: dark rim, light face, corners cut round.
Color32 Panel(int x, int y, int w, int h) {
    // Distances from the texel's centre to its nearest sides, so one formula serves all four
    // corners.
    float cx = std::min(x, w - 1 - x) + 0.5f, cy = std::min(y, h - 1 - y) + 0.5f;
    float r = 8.0f;
    // In a corner, d is the distance from the centre of the arc; elsewhere it is the depth into
    // the 8-texel band along the sides, and 0 in the middle. Texel (0, 0) gives hypot(7.5, 7.5) =
    // 10.6, beyond 8, so it is cut. Next to a straight side the values 7.5, 6.5 and 5.5 exceed 5,
    // which makes the rim three texels wide.
    float d = (cx < r && cy < r) ? std::hypot(r - cx, r - cy) : std::max(r - std::min(cx, r), r - std::min(cy, r));
    if (d > r) return {0, 0, 0, 0};
    if (d > r - 3) return {40, 60, 140, 255};
    return {230, 235, 250, 255};
}

// Cells of 8 texels: a 16x16 picture holds two by two of them and so repeats without a seam.
Color32 Checker(int x, int y, int, int) { return ((x / 8 + y / 8) % 2) ? Color32(250, 180, 40, 255) : Color32(60, 170, 90, 255); }

// A colourful ball with a transparent margin (room for an outline).
Color32 Ball(int x, int y, int w, int h) {
    float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
    float d = std::hypot(dx, dy);
    // Radius 26 for a width of 64. The 6 clear texels on each side leave space for the outline
    // width of 4 set below.
    if (d > w / 2.0f - 6) return {0, 0, 0, 0};
    return dx < 0 ? Color32(230, 60, 60, 255) : Color32(60, 120, 230, 255);
}

// White throughout, with the shape in the alpha alone, which is either 0 or 255 with no soft edge.
Color32 Disc(int x, int y, int w, int h) {
    float d = std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f);
    return {255, 255, 255, static_cast<uint8_t>(d < w / 2.0f ? 255 : 0)};
}

// Both colours have red at 255, so a check on the red channel holds whichever stripe the sample
// hits.
Color32 Stripes(int x, int, int, int) { return (x / 4) % 2 ? Color32(255, 90, 160, 255) : Color32(255, 230, 90, 255); }

// The position is local to the parent: under the group at x -0.3, A's own -0.3 puts it at world x
// -0.6.
SpriteRenderer* Place(const char* name, glm::vec3 at, std::shared_ptr<Sprite> sprite, Node* parent = nullptr) {
    Node* node = Node::Create(name, parent);
    node->SetLocalPosition(at);
    auto* r = node->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    return r;
}

}  // namespace

// Builds the whole scene, steps the engine so that the trail and the particles develop, then
// samples single pixels of the last frame at points where a feature that failed would show another
// colour.
TEST(RenderShowcase, EveryFeatureInOneFrame) {
    WindowSettings settings;
    settings.headless = true;
    settings.width = kShowWidth;
    settings.height = kShowHeight;
    // Declared outside the block below, so the engine, sprites and materials made there are
    // destroyed while the window still exists.
    std::unique_ptr<Window> window;
    ASSERT_NO_THROW(window = Window::Create(settings));
    {
        Engine engine;
        Node* eye = Node::Create("Camera");
        eye->SetLocalPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        // Half the height is 3 units, so 600 pixels cover 6 units: 100 pixels a unit and 8 units
        // across. The sample points further down depend on this.
        camera->SetOrthographicSize(3.0f);
        camera->SetBackgroundColor(Color::FromBytes(24, 28, 40));

        // Top row: sliced panel, tiled strip, grey-out beside the original.
        auto panel = Picture(32, 32, 32, glm::vec4(10), Panel);
        // The border of 10 texels takes in the corner radius of 8 and the rim of 3, so slicing
        // stretches only plain face and straight rim.
        SpriteRenderer* sliced = Place("Sliced", {-2.6f, 1.9f, 0}, panel);
        sliced->SetDrawMode(SpriteDrawMode::Sliced);
        sliced->SetSize({2.4f, 1.4f});
        SpriteRenderer* tiled = Place("Tiled", {0.2f, 1.9f, 0}, Picture(16, 16, 32, glm::vec4(0), Checker));
        tiled->SetDrawMode(SpriteDrawMode::Tiled);
        // A tile is 16 / 32 = 0.5 units wide, so the strip is 4.4 by 2.2 tiles and also has to cut
        // tiles at its edge.
        tiled->SetSize({2.2f, 1.1f});
        auto ball = Picture(64, 64, 64, glm::vec4(0), Ball);
        Place("Ball", {2.3f, 1.9f, 0}, ball);
        Place("GreyBall", {3.4f, 1.9f, 0}, ball)->SetMaterial(Material::Create("MyProject/GrayOut"));

        // Middle row: a disc mask with stripes inside and a dim copy outside; a sorting group; an outline.
        Node* mask = Node::Create("Mask");
        mask->SetLocalPosition({-2.6f, 0, 0});
        // The disc's radius is 32 / 40 = 0.8 units, while the stripes are 32 / 16 = 2 units square
        // and reach past it on every side.
        mask->AddComponent<SpriteMask>()->SetSprite(Picture(64, 64, 40, glm::vec4(0), Disc));
        auto stripes = Picture(32, 32, 16, glm::vec4(0), Stripes);
        SpriteRenderer* inside = Place("Inside", {-2.6f, 0, 0}, stripes);
        inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
        SpriteRenderer* outside = Place("Outside", {-2.6f, 0, 0}, stripes);
        outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
        outside->SetColor(Color(0.3f, 0.3f, 0.3f, 1));
        outside->SetSortingOrder(-1);

        Node* group = Node::Create("Group");
        group->SetLocalPosition({-0.3f, 0, 0});
        group->AddComponent<SortingGroup>()->SetSortingOrder(0);
        auto white = Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f);
        SpriteRenderer* a = Place("A", {-0.3f, 0.1f, 0}, white, group);
        a->SetColor(Color::FromBytes(230, 70, 70));
        a->SetSortingOrder(0);
        SpriteRenderer* b = Place("B", {0.3f, -0.1f, 0}, white, group);
        b->SetColor(Color::FromBytes(70, 200, 90));
        b->SetSortingOrder(10);
        SpriteRenderer* c = Place("C", {0.4f, 0.5f, 0}, white);
        c->SetColor(Color::FromBytes(80, 110, 240));
        c->SetSortingOrder(5);  // between A and B, yet above the whole group
        c->transform()->SetLocalScale({0.8f, 0.8f, 1});

        auto outlineMaterial = Material::Create("MyProject/Outline");
        outlineMaterial->SetColor("_OutlineColor", Color::FromBytes(255, 240, 60));
        outlineMaterial->SetFloat("_OutlineWidth", 4);
        Place("Outlined", {2.6f, 0, 0}, Picture(64, 64, 40, glm::vec4(0), Ball))->SetMaterial(outlineMaterial);

        // Bottom row: a line with a gradient and round caps, a trail, a burst of stars.
        Node* lineNode = Node::Create("Line");
        auto* line = lineNode->AddComponent<LineRenderer>();
        line->SetPositionCount(5);
        line->SetPositions(std::vector<glm::vec3>{{-3.6f, -1.4f, 0}, {-2.9f, -2.4f, 0}, {-2.2f, -1.4f, 0}, {-1.5f, -2.4f, 0}, {-0.9f, -1.6f, 0}});
        line->SetStartWidth(0.12f);
        line->SetEndWidth(0.3f);
        line->SetStartColor(Color::FromBytes(255, 80, 80));
        line->SetEndColor(Color::FromBytes(80, 160, 255));
        line->SetNumCapVertices(6);

        Node* finger = Node::Create("Finger");
        auto* trail = finger->AddComponent<TrailRenderer>();
        trail->SetTime(1.0f);
        trail->SetMinVertexDistance(0.02f);
        trail->SetStartWidth(0.25f);
        trail->SetEndWidth(0.02f);
        trail->SetStartColor(Color::White());
        trail->SetEndColor(Color(0.4f, 0.8f, 1.0f, 0.0f));
        trail->SetNumCapVertices(4);

        Node* sparks = Node::Create("Sparks");
        sparks->SetLocalPosition({2.8f, -1.9f, 0});
        auto* ps = sparks->AddComponent<ParticleSystem>();
        // Stopped and emptied before the setup and played only after it, so the burst is born with
        // the fixed seed and the ranges below.
        ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(5);
        ps->SetRateOverTime(0);
        ps->SetBursts({{0, 40, 1, 0.01f}});
        ps->SetShapeType(ParticleSystemShapeType::Point);
        ps->SetStartSpeed({0.6f, 2.0f});
        ps->SetStartSize({0.12f, 0.3f});
        ps->SetStartRotation({0, 360});
        ps->SetStartLifetime({1.5f, 2.0f});
        ps->SetStartColor({Color::FromBytes(255, 220, 60), Color::FromBytes(255, 90, 200)});
        ps->SetGravityModifier(0.1f);
        ps->SetParticleTexture(ParticleTexture::Star);
        ps->SetColorOverLifetime(Color::White(), Color::White().WithAlpha(0.3f));
        ps->Play();

        for (int i = 0; i <= 30; ++i) {
            float t = static_cast<float>(i) / 30.0f;
            // One sine wave from x -0.3 to 1.7. The finger moves before each step, so even the
            // first frame finds it on the path and not at the origin.
            finger->SetLocalPosition({-0.3f + 2.0f * t, -1.9f + 0.5f * std::sin(t * 6.2831853f), 0});
            engine.Step();
        }
        GraphicsDevice& device = window->Device();
        Image frame = device.ReadBackBuffer();
        // World (x, y) is pixel ((x + 4) * 100, (y + 3) * 100).
        auto px = [&](float x, float y) { return frame.GetPixel(static_cast<int>((x + 4) * 100), static_cast<int>((y + 3) * 100)); };
        EXPECT_EQ(px(-2.6f, 1.9f), Color32(230, 235, 250, 255)) << "panel face";
        EXPECT_EQ(px(-3.78f, 1.9f), Color32(40, 60, 140, 255)) << "panel rim keeps its pixel width";
        // Left of the grey ball's centre, on the half that is red in the picture; equal channels
        // show that the material removed the hue.
        Color32 grey = px(3.2f, 1.9f);
        EXPECT_NEAR(grey.r, grey.g, 2);
        EXPECT_NEAR(grey.g, grey.b, 2);
        // Both points are on the stripes, 0.6 and 0.95 from the centre, either side of the disc's
        // 0.8. The dim copy's red is 0.3 * 255, about 76.
        Color32 in = px(-2.6f, 0.6f), out = px(-2.6f, 0.95f);
        EXPECT_GT(in.r, 200) << "bright stripes inside the disc";
        EXPECT_LT(out.r, 100) << "dim stripes outside it";
        EXPECT_EQ(px(0.3f, 0.3f), Color32(80, 110, 240, 255)) << "C above the group's green B";
        // The ball ends 26 / 40 = 0.65 units from its centre, so 0.7 is already in its clear
        // margin and only the outline can colour it.
        Color32 rim = px(2.6f - 0.7f, 0);
        EXPECT_TRUE(std::abs(rim.r - 255) <= 1 && std::abs(rim.g - 240) <= 1 && std::abs(rim.b - 60) <= 1) << "outline around the ball";
        // With a rate of 0 only the burst of 40 counts; the bound leaves slack below it.
        EXPECT_GT(ps->particleCount(), 30);
        // The checks above don't stop the test when they fail, so the picture is saved for a
        // failing frame too.
        if (const char* path = std::getenv("MYPROJECT_RENDER_SHOWCASE")) device.SaveScreenshot(path);
    }
}
