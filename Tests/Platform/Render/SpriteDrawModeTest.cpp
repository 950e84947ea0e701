#include <string>
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;
using namespace RenderTest;

namespace {

const Color32 kCyan{0, 255, 255, 255};

// 8x8 texels, border 2 on every side: corners green, edges red, the 4x4 centre blue on its left
// half and yellow on its right. At 8 pixels per unit the border is a quarter unit: 25 screen pixels.
std::shared_ptr<Sprite> NineSliceSprite() {
    Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool edgeX = x < 2 || x >= 6, edgeY = y < 2 || y >= 6;
            Color32 c = edgeX && edgeY ? kGreen : (edgeX || edgeY) ? kRed : (x < 4 ? kBlue : kYellow);
            image.SetPixel(x, y, c);
        }
    auto texture = Texture2D::Create(image);
    texture->SetFilterMode(FilterMode::Point);
    return Sprite::Create(texture, Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f, glm::vec4(2, 2, 2, 2));
}

struct Probe {
    int x, y;
    Color32 expected;
    const char* what;
};

}  // namespace

TEST_F(HeadlessRender, SlicedAndTiledKeepCornersAndEdgesAtTheirPixelSize) {
    struct Case {
        const char* label;
        SpriteDrawMode mode;
        glm::vec2 size;
        std::vector<Probe> probes;
    };
    // Size (3.1, 2) at the origin spans pixels x 45..355, y 50..250; the corners take 25 pixels.
    const Case cases[] = {
        {"sliced", SpriteDrawMode::Sliced, {3.1f, 2.0f},
         {{48, 53, kGreen, "bottom-left corner"}, {67, 72, kGreen, "corner's inner edge"}, {73, 60, kRed, "bottom edge just past the corner"},
          {60, 78, kRed, "left edge just above the corner"}, {352, 247, kGreen, "top-right corner"}, {110, 150, kBlue, "centre stretched: blue"},
          {190, 150, kBlue, "blue reaches the middle"}, {210, 150, kYellow, "yellow from the middle"}, {335, 150, kRed, "right edge"},
          {43, 150, kBlack, "outside"}}},
        {"tiled", SpriteDrawMode::Tiled, {3.1f, 2.0f},
         // The centre tile is 0.5 units: blue 25 pixels, then yellow 25, from x 70; the last tile is cut at 330.
         {{48, 53, kGreen, "bottom-left corner"}, {73, 60, kRed, "bottom edge"}, {80, 150, kBlue, "first tile, blue"},
          {110, 150, kYellow, "first tile, yellow"}, {130, 150, kBlue, "second tile, blue"}, {325, 150, kBlue, "cut last tile"},
          {80, 110, kBlue, "tiles repeat upwards too"}, {80, 130, kBlue, "second row"}, {100, 60, kRed, "bottom edge repeats, stays red"},
          {335, 150, kRed, "right edge"}, {352, 247, kGreen, "top-right corner"}}},
        // Smaller than both borders: the borders share the size (15 pixels each), no centre.
        {"sliced below the borders", SpriteDrawMode::Sliced, {0.3f, 0.3f},
         {{188, 138, kGreen, "bottom-left"}, {212, 162, kGreen, "top-right"}, {183, 150, kBlack, "outside"}}},
        // Simple ignores the size and draws the sprite's own 1x1 unit.
        {"simple", SpriteDrawMode::Simple, {3.1f, 2.0f},
         {{160, 110, kGreen, "corner"}, {190, 150, kBlue, "centre"}, {140, 150, kBlack, "outside the sprite's size"}}},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera();
        SpriteRenderer* r = MakeSquare("Sliced", {0, 0, 0}, Color::White());
        r->SetSprite(NineSliceSprite());
        r->SetDrawMode(c.mode);
        r->SetSize(c.size);
        Image frame = Frame();
        for (const Probe& p : c.probes) EXPECT_TRUE(PixelIs(frame, p.x, p.y, p.expected)) << c.label << ": " << p.what;
    }
}

TEST_F(HeadlessRender, TiledWithoutBorderRepeatsTheWholeSpriteAndScalingStillStretches) {
    // Left half red, right half cyan; 1 unit per tile.
    Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.SetPixel(x, y, x < 2 ? kRed : kCyan);
    auto texture = Texture2D::Create(image);
    texture->SetFilterMode(FilterMode::Point);
    MakeCamera();
    SpriteRenderer* r = MakeSquare("Tiled", {0, 0, 0}, Color::White());
    r->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 4.0f));
    r->SetDrawMode(SpriteDrawMode::Tiled);
    r->SetSize({2.5f, 1.0f});
    // x from -1.25 (pixel 75) to 1.25 (325): two whole tiles and half of a third.
    Image frame = Frame();
    for (const Probe& p : {Probe{80, 150, kRed, "tile 1 left"}, Probe{150, 150, kCyan, "tile 1 right"}, Probe{200, 150, kRed, "tile 2 left"},
                           Probe{250, 150, kCyan, "tile 2 right"}, Probe{322, 150, kRed, "half tile is cut, not squeezed"},
                           Probe{328, 150, kBlack, "past the size"}})
        EXPECT_TRUE(PixelIs(frame, p.x, p.y, p.expected)) << p.what;

    // The node's scale still applies on top: the tiles get wider, their count stays.
    r->transform()->SetLocalScale({0.8f, 1.0f, 1.0f});
    Image scaled = Frame();
    EXPECT_TRUE(PixelIs(scaled, 102, 150, kRed));
    EXPECT_TRUE(PixelIs(scaled, 138, 150, kRed)) << "first tile is 80 pixels wide: red to 140";
    EXPECT_TRUE(PixelIs(scaled, 142, 150, kCyan));
    EXPECT_TRUE(PixelIs(scaled, 262, 150, kRed)) << "the cut tile starts at 260";
    EXPECT_TRUE(PixelIs(scaled, 298, 150, kRed));
    EXPECT_TRUE(PixelIs(scaled, 302, 150, kBlack));
}

TEST(SpriteRenderer, SizeFollowsTheSpriteInSimpleModeAndDrivesBoundsOtherwise) {
    Engine engine;
    Node* node = Node::Create("Sprite");
    node->SetLocalPosition({10, 0, 0});
    auto* r = node->AddComponent<SpriteRenderer>();
    auto texture = Texture2D::Create(200, 100);
    r->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 100.0f));
    EXPECT_EQ(r->size(), glm::vec2(2, 1)) << "simple: the sprite's size";
    r->SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(r->size(), glm::vec2(2, 1)) << "leaving Simple starts from what was shown";
    r->SetSize({4, 3});
    EXPECT_EQ(r->bounds().size(), glm::vec3(4, 3, 0));
    EXPECT_EQ(r->bounds().center, glm::vec3(10, 0, 0));
    r->SetSprite(Sprite::Create(texture, {0.0f, 0.0f}, 50.0f));
    EXPECT_EQ(r->size(), glm::vec2(4, 3)) << "a new sprite keeps a sliced size";
    EXPECT_EQ(r->bounds().min(), glm::vec3(10, 0, 0)) << "the pivot places the sized box";
    r->SetDrawMode(SpriteDrawMode::Simple);
    EXPECT_EQ(r->size(), glm::vec2(4, 2));
    EXPECT_EQ(r->bounds().size(), glm::vec3(4, 2, 0));
}
