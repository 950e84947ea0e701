/*
 * Renders small scenes without a visible window and checks single pixels against positions and
 * colours worked out by hand. Most tests build a camera and squares through the shared fixture,
 * call Frame and probe the result; loops over a table of cases clear the scene first where each
 * row needs new nodes. The view is 400 by 300 pixels at 100 pixels per unit, with the origin at
 * pixel (200, 150) and y counted upwards. Sorting layers outlive a scene, so a guard resets them,
 * and the last test opens its own window because it has to close and reopen it.
 */
#include <functional>
#include <string>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Render/SortingLayer.h"
#include "Platform/Render/HeadlessRenderFixture.h"

// Our own copy, to read a written file without the engine's loader.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

using namespace Platform;
using namespace RenderTest;

namespace {

// Pixel box [x0, x1) x [y0, y1) that must be filled, with the rows and columns just outside empty.
struct Box {
    // x1 and y1 are exclusive: a unit square at the origin is {150, 100, 250, 200} and its last
    // filled column is 249.
    int x0, y0, x1, y1;
};

// Probes run along the middle row and column, so each side is pinned to the exact pixel: the edge
// pixel must be filled and its outer neighbour must not.
void ExpectBox(const Image& frame, const Box& b, Color32 inside, Color32 outside, const std::string& label) {
    int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    EXPECT_TRUE(PixelIs(frame, cx, cy, inside)) << label << " centre";
    EXPECT_TRUE(PixelIs(frame, b.x0, cy, inside)) << label << " left edge";
    EXPECT_TRUE(PixelIs(frame, b.x1 - 1, cy, inside)) << label << " right edge";
    EXPECT_TRUE(PixelIs(frame, cx, b.y0, inside)) << label << " bottom edge";
    EXPECT_TRUE(PixelIs(frame, cx, b.y1 - 1, inside)) << label << " top edge";
    // A box that touches the screen border has no neighbour on that side, so the probe is skipped
    // rather than read outside the image.
    if (b.x0 > 0) { EXPECT_TRUE(PixelIs(frame, b.x0 - 1, cy, outside)) << label << " left of it"; }
    if (b.x1 < frame.width) { EXPECT_TRUE(PixelIs(frame, b.x1, cy, outside)) << label << " right of it"; }
    if (b.y0 > 0) { EXPECT_TRUE(PixelIs(frame, cx, b.y0 - 1, outside)) << label << " below it"; }
    if (b.y1 < frame.height) { EXPECT_TRUE(PixelIs(frame, cx, b.y1, outside)) << label << " above it"; }
}

// Sorting layers are process-wide; every test leaves only "Default".
struct SortingLayersGuard {
    // Being a destructor, this also runs when a failed ASSERT leaves the test early.
    ~SortingLayersGuard() { SortingLayer::SetLayers({}); }
};

}  // namespace

TEST_F(HeadlessRender, SpriteLandsWhereTheCameraMathPutsIt) {
    struct Case {
        const char* label;
        glm::vec3 camera;
        glm::vec3 position;
        glm::vec3 scale;
        glm::vec3 euler;
        bool parented;  // under a parent at (-1, 0) scaled by 0.5
        Box box;
    };
    // Plain: the centre (0.5, -0.25) lands on pixel (250, 125), and half a unit each way gives
    // 200..300 by 75..175. Turning by 60 degrees about y halves the width, as cos 60 is 0.5. The
    // child's centre is -1 + 0.5 * 1 = -0.5 across and 0.5 up, pixel (150, 200), and its side
    // shrinks to 50 pixels.
    const Case cases[] = {
        {"plain", {0, 0, -10}, {0.5f, -0.25f, 0}, {1, 1, 1}, {0, 0, 0}, false, {200, 75, 300, 175}},
        {"camera moved", {1, 0.5f, -10}, {0.5f, -0.25f, 0}, {1, 1, 1}, {0, 0, 0}, false, {100, 25, 200, 125}},
        {"scaled", {0, 0, -10}, {0, 0, 0}, {1.5f, 0.5f, 1}, {0, 0, 0}, false, {125, 125, 275, 175}},
        {"scaled then turned", {0, 0, -10}, {0, 0, 0}, {2, 0.5f, 1}, {0, 0, 90}, false, {175, 50, 225, 250}},
        {"turned about y in 3D", {0, 0, -10}, {0, 0, 0}, {1, 1, 1}, {0, 60, 0}, false, {175, 100, 225, 200}},
        {"child of a scaled parent", {0, 0, -10}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}, true, {125, 175, 175, 225}},
    };
    for (const Case& c : cases) {
        ClearScene();
        Camera* camera = MakeCamera(c.camera);
        Node* parent = nullptr;
        if (c.parented) {
            parent = Node::Create("Parent");
            parent->SetLocalPosition({-1, 0, 0});
            parent->SetLocalScale({0.5f, 0.5f, 0.5f});
        }
        SpriteRenderer* square = MakeSquare("Square", c.position, Color::Red(), parent);
        // Scale applies before rotation: 2 x 0.5 turned by 90 degrees becomes 0.5 wide and 2 high.
        // The other order would leave the box wide and flat.
        square->transform()->SetLocalScale(c.scale);
        square->transform()->SetLocalEulerAngles(c.euler);

        ExpectBox(Frame(), c.box, kRed, kBlack, c.label);
        // The bounds must agree with what was drawn, so their corners are projected through the
        // same camera and compared with the pixel box. The small tolerance absorbs rounding from
        // the rotations.
        glm::vec3 lo = camera->WorldToScreenPoint(square->bounds().min());
        glm::vec3 hi = camera->WorldToScreenPoint(square->bounds().max());
        EXPECT_NEAR(lo.x, c.box.x0, 0.01) << c.label;
        EXPECT_NEAR(lo.y, c.box.y0, 0.01) << c.label;
        EXPECT_NEAR(hi.x, c.box.x1, 0.01) << c.label;
        EXPECT_NEAR(hi.y, c.box.y1, 0.01) << c.label;
    }
}

TEST_F(HeadlessRender, ColourTintsTheTextureWithStraightAlpha) {
    auto pale = Texture2D::Create(Image(1, 1, Color32(128, 255, 255, 255)));
    struct Case {
        const char* label;
        bool paleTexture;
        Color tint;
        Color background;
        Color32 expected;
    };
    // Channels multiply and then round: 0.5 * 255 = 127.5 gives 128, and 0.25 * 255 = 63.75 gives
    // 64. Half transparent red keeps half of the blue behind it, hence {128, 0, 128}.
    const Case cases[] = {
        {"tint on white", false, {1, 0.5f, 0.25f, 1}, Color::Black(), {255, 128, 64, 255}},
        {"tint times texture", true, {1, 0.5f, 1, 1}, Color::Black(), {128, 128, 255, 255}},
        {"half transparent over blue", false, {1, 0, 0, 0.5f}, Color::Blue(), {128, 0, 128, 255}},
        {"fully transparent", false, {0, 1, 0, 0}, Color::Blue(), kBlue},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera({0, 0, -10}, c.background);
        SpriteRenderer* square = MakeSquare("Square", {0, 0, 0}, c.tint);
        if (c.paleTexture) square->SetSprite(Sprite::Create(pale, {0.5f, 0.5f}, 1.0f));
        EXPECT_TRUE(PixelIs(Frame(), 200, 150, c.expected)) << c.label;
    }
}

TEST_F(HeadlessRender, SortingLayerThenOrderThenDistanceThenCreationDecideOverlap) {
    // Declared before the layers are changed, so that every way out of the test restores them.
    SortingLayersGuard guard;
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    struct Case {
        const char* label;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        Color32 top;  // A is red and made first, B is blue
    };
    // On a full tie the later blue square wins, so a red result shows that the varied key decided.
    // In the back layer row A has the higher order and still loses, which shows that the layer is
    // compared first.
    const Case cases[] = {
        {"all equal: the later one", "Default", 0, 0, "Default", 0, 0, kBlue},
        {"higher order wins", "Default", 1, 0, "Default", 0, 0, kRed},
        {"front layer beats order", "Front", -5, 0, "Default", 10, 0, kRed},
        {"back layer loses to order 0", "Back", 10, 0, "Default", 0, 0, kBlue},
        {"farther draws first", "Default", 0, 0, "Default", 0, 2, kRed},
        {"nearer draws last", "Default", 0, -1, "Default", 0, 0, kRed},
        {"order beats distance", "Default", 1, 5, "Default", 0, 0, kRed},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera();
        // A covers x 150..250 and B 175..275. Pixel 215 is in the overlap, 160 is on A alone and
        // 270 on B alone. The camera sits at z -10, so a larger z is farther away.
        SpriteRenderer* a = MakeSquare("A", {0, 0, c.zA}, Color::Red());
        SpriteRenderer* b = MakeSquare("B", {0.25f, 0, c.zB}, Color::Blue());
        a->SetSortingLayerName(c.layerA);
        a->SetSortingOrder(c.orderA);
        b->SetSortingLayerName(c.layerB);
        b->SetSortingOrder(c.orderB);
        Image frame = Frame();
        EXPECT_TRUE(PixelIs(frame, 215, 150, c.top)) << c.label;
        EXPECT_TRUE(PixelIs(frame, 160, 150, kRed)) << c.label << ": A alone";
        EXPECT_TRUE(PixelIs(frame, 270, 150, kBlue)) << c.label << ": B alone";
    }
}

TEST_F(HeadlessRender, CamerasDrawInDepthOrderAndSeeOnlyTheirLayers) {
    struct Case {
        const char* label;
        float depthRed, depthBlue;
        Color32 centre;
    };
    // The red camera clears to black; the blue one keeps the colour it finds.
    const Case cases[] = {
        {"blue camera last: blue over red", 0, 1, kBlue},
        {"red camera last: its clear hides blue", 2, 1, kRed},
    };
    for (const Case& c : cases) {
        ClearScene();
        Camera* redCamera = MakeCamera({0, 0, -10}, Color::Black(), "RedCamera");
        // Each camera sees a single layer, so the colour at the centre depends on which camera
        // drew last and not on sorting between the squares.
        redCamera->SetCullingMask(1u << 8);
        redCamera->SetDepth(c.depthRed);
        Camera* blueCamera = MakeCamera({0, 0, -10}, Color::Green(), "BlueCamera");
        blueCamera->SetCullingMask(1u << 9);
        blueCamera->SetDepth(c.depthBlue);
        // This clear leaves colour alone, so the camera's green background must never appear; the
        // black probe at (20, 20) checks that.
        blueCamera->SetClearFlags(CameraClearFlags::Depth);
        MakeSquare("Red", {0, 0, 0}, Color::Red())->transform()->SetLayer(8);
        MakeSquare("Blue", {0.2f, 0, 0}, Color::Blue())->transform()->SetLayer(9);

        Image frame = Frame();
        // Red covers x 150..250 and blue 170..270, so 210 lies on both.
        EXPECT_TRUE(PixelIs(frame, 210, 150, c.centre)) << c.label;
        EXPECT_TRUE(PixelIs(frame, 20, 20, kBlack)) << c.label << ": background";
        EXPECT_EQ(renderer().LastFrame().cameras, 2) << c.label;
    }
}

TEST_F(HeadlessRender, CameraRectsSplitTheScreen) {
    Camera* left = MakeCamera({0, 0, -10}, Color::Red(), "Left");
    left->SetRect({0, 0, 0.5f, 1});
    Camera* right = MakeCamera({0, 0, -10}, Color::Blue(), "Right");
    right->SetRect({0.5f, 0, 0.5f, 1});
    // With no layer visible, the right half shows this camera's blue background and nothing of the
    // square.
    right->SetCullingMask(0);
    MakeSquare("Square", {0, 0, 0}, Color::Green());

    Image frame = Frame();
    // The left camera is 200 pixels wide: its 1.5 half height spans 1 unit each side at 100 px per unit.
    EXPECT_TRUE(PixelIs(frame, 100, 150, kGreen));
    EXPECT_TRUE(PixelIs(frame, 50, 150, kGreen));
    EXPECT_TRUE(PixelIs(frame, 49, 150, kRed));
    EXPECT_TRUE(PixelIs(frame, 149, 150, kGreen));
    EXPECT_TRUE(PixelIs(frame, 150, 150, kRed));
    EXPECT_TRUE(PixelIs(frame, 300, 150, kBlue));
    // Screen points include the rect's offset: the left view is centred on x 100, so half a unit
    // gives 150, and the right one on 200 + 100 = 300.
    EXPECT_NEAR(left->WorldToScreenPoint({0.5f, 0, 0}).x, 150.0f, 0.01f);
    EXPECT_NEAR(right->WorldToScreenPoint({0, 0, 0}).x, 300.0f, 0.01f);
}

TEST_F(HeadlessRender, HiddenRenderersDrawNothing) {
    struct Case {
        const char* label;
        std::function<void(SpriteRenderer*, Camera*)> hide;
    };
    const Case cases[] = {
        {"renderer disabled", [](SpriteRenderer* r, Camera*) { r->SetEnabled(false); }},
        {"node inactive", [](SpriteRenderer* r, Camera*) { r->transform()->SetActive(false); }},
        {"parent inactive", [](SpriteRenderer* r, Camera*) { r->transform()->Parent()->SetActive(false); }},
        {"layer culled", [](SpriteRenderer* r, Camera* c) {
             // The mask keeps all layers except 5, so the renderer stays enabled and active and is
             // left out by its layer alone.
             r->transform()->SetLayer(5);
             c->SetCullingMask(~(1u << 5));
         }},
        {"node destroyed", [](SpriteRenderer* r, Camera*) { DestroyImmediate(r->transform()); }},
        {"no sprite", [](SpriteRenderer* r, Camera*) { r->SetSprite(nullptr); }},
    };
    for (const Case& c : cases) {
        ClearScene();
        Camera* camera = MakeCamera();
        // The parent is there for the row that deactivates it; the other rows hide the square by
        // other means.
        SpriteRenderer* square = MakeSquare("Square", {0, 0, 0}, Color::Red(), Node::Create("Parent"));
        // Without this check, a square that never drew at all would pass as hidden.
        ASSERT_TRUE(PixelIs(Frame(), 200, 150, kRed)) << c.label << ": visible before";
        // One row destroys the node, so the square pointer must not be used after this call.
        c.hide(square, camera);
        EXPECT_TRUE(PixelIs(Frame(), 200, 150, kBlack)) << c.label;
        // Black alone could also come from something drawn but not seen; a count of zero shows
        // that no item was drawn.
        EXPECT_EQ(renderer().LastFrame().items, 0) << c.label;
    }
}

TEST_F(HeadlessRender, FlipsMirrorTheTextureAroundThePivot) {
    // Bottom row red, blue; top row green, yellow.
    Image quad(2, 2);
    quad.SetPixel(0, 0, kRed);
    quad.SetPixel(1, 0, kBlue);
    quad.SetPixel(0, 1, kGreen);
    quad.SetPixel(1, 1, kYellow);
    auto texture = Texture2D::Create(quad);
    texture->SetFilterMode(FilterMode::Point);

    struct Case {
        bool flipX, flipY;
        Color32 bottomLeft, bottomRight, topLeft, topRight;
    };
    const Case cases[] = {
        {false, false, kRed, kBlue, kGreen, kYellow},
        {true, false, kBlue, kRed, kYellow, kGreen},
        {false, true, kGreen, kYellow, kRed, kBlue},
        {true, true, kYellow, kGreen, kBlue, kRed},
    };
    MakeCamera();
    SpriteRenderer* r = MakeSquare("Quad", {0, 0, 0}, Color::White());
    // Two texels at 2 pixels per unit make one unit, so each texel covers 50 screen pixels and the
    // probes at 175 and 225 across, 125 and 175 up, hit texel centres.
    r->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 2.0f));
    for (const Case& c : cases) {
        r->SetFlipX(c.flipX);
        r->SetFlipY(c.flipY);
        Image frame = Frame();
        std::string label = std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off");
        EXPECT_TRUE(PixelIs(frame, 175, 125, c.bottomLeft)) << label;
        EXPECT_TRUE(PixelIs(frame, 225, 125, c.bottomRight)) << label;
        EXPECT_TRUE(PixelIs(frame, 175, 175, c.topLeft)) << label;
        EXPECT_TRUE(PixelIs(frame, 225, 175, c.topRight)) << label;
    }

    // With the pivot on the left edge, flipping moves the picture to the other side of the node.
    r->SetSprite(Sprite::Create(texture, {0.0f, 0.5f}, 2.0f));
    // The last row of the table left both flips on, so they are reset before the unflipped
    // reference is taken.
    r->SetFlipY(false);
    r->SetFlipX(false);
    Image plain = Frame();
    // The picture now spans x 200..300, with the red texel centred on 225 and the blue one on 275.
    EXPECT_TRUE(PixelIs(plain, 225, 125, kRed));
    EXPECT_TRUE(PixelIs(plain, 275, 125, kBlue));
    EXPECT_TRUE(PixelIs(plain, 175, 125, kBlack));
    r->SetFlipX(true);
    Image flipped = Frame();
    // Mirrored about the node at x 200, red moves from 225 to 175 and blue from 275 to 125. A flip
    // about the picture's own centre would have left it on the right.
    EXPECT_TRUE(PixelIs(flipped, 175, 125, kRed));
    EXPECT_TRUE(PixelIs(flipped, 125, 125, kBlue));
    EXPECT_TRUE(PixelIs(flipped, 225, 125, kBlack));
}

TEST_F(HeadlessRender, TextureEditsShowAfterApply) {
    MakeCamera();
    auto canvas = Texture2D::Create(Image(4, 4, Color32(255, 255, 255, 255)));
    canvas->SetFilterMode(FilterMode::Point);
    SpriteRenderer* r = MakeSquare("Canvas", {0, 0, 0}, Color::White());
    r->SetSprite(Sprite::Create(canvas, {0.5f, 0.5f}, 4.0f));
    EXPECT_TRUE(canvas->IsUploadPending()) << "nothing reaches the GPU before the first draw";
    EXPECT_TRUE(PixelIs(Frame(), 160, 110, Color32(255, 255, 255, 255)));
    EXPECT_FALSE(canvas->IsUploadPending());

    // Paint the bottom-left texel green.
    canvas->MutablePixels()[0] = kGreen;
    EXPECT_TRUE(PixelIs(Frame(), 160, 110, Color32(255, 255, 255, 255))) << "edits wait for Apply";
    canvas->Apply();
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 160, 110, kGreen));
    EXPECT_TRUE(PixelIs(frame, 190, 110, Color32(255, 255, 255, 255)));
}

TEST_F(HeadlessRender, ScreenshotIsAnOpaquePngWithTheTopRowFirst) {
    // A clear alpha of 0 makes the two outputs differ: the file must come out opaque while the
    // back buffer keeps the 0.
    MakeCamera({0, 0, -10}, Color(0, 0, 0, 0));
    MakeSquare("TopLeft", {-1.5f, 1.0f, 0}, Color::Red());
    engine().Step();
    std::string path = ::testing::TempDir() + "render_screenshot.png";
    device().SaveScreenshot(path);

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the layout at four bytes per pixel whatever the file holds, and
    // the lambda below relies on that stride.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr) << path;
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    auto fileRow = [&](int row, int column) {
        const stbi_uc* p = data + (static_cast<size_t>(row) * w + column) * 4;
        return Color32(p[0], p[1], p[2], p[3]);
    };
    // File row 0 is the top of the screen.
    EXPECT_EQ(fileRow(50, 50), kRed);
    EXPECT_EQ(fileRow(250, 50), kBlack) << "the background is written opaque";
    // The pixel lambda reads this buffer, so it can be freed only after the last file probe.
    stbi_image_free(data);
    EXPECT_EQ(device().ReadBackBuffer().GetPixel(50, 50).a, 0) << "while the back buffer kept the clear alpha";
}

TEST(GraphicsDevice, TexturesOutliveAWindowAndUploadAgainOnTheNext) {
    auto open = [] {
        WindowSettings settings;
        settings.headless = true;
        settings.width = kWidth;
        settings.height = kHeight;
        return Window::Create(settings);
    };
    // Declared ahead of the engine, the window is destroyed after it when the test ends.
    std::unique_ptr<Window> window;
    ASSERT_NO_THROW(window = open()) << "No OpenGL ES 3 context on SDL's offscreen driver";
    // The failed second open must leave the first window working, as the draw below confirms.
    EXPECT_THROW(open(), InvalidOperationException) << "one device at a time";
    Engine engine;
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    eye->AddComponent<Camera>()->SetOrthographicSize(kOrthoSize);
    auto texture = Texture2D::Create(Image(1, 1, kGreen));
    Node* node = Node::Create("Square");
    auto* r = node->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1.0f));

    engine.Step();
    EXPECT_TRUE(PixelIs(window->Device().ReadBackBuffer(), 200, 150, kGreen));
    // Closing the window ends its device, while the engine, the node and the texture stay alive
    // for the next one.
    window.reset();
    EXPECT_EQ(GraphicsDevice::Current(), nullptr);
    EXPECT_NO_THROW(engine.Step()) << "no device: nothing to draw, nothing fails";

    ASSERT_NO_THROW(window = open());
    engine.Step();
    // The texture was neither recreated nor applied again, so green here means its pixels were
    // kept and uploaded to the new device.
    EXPECT_TRUE(PixelIs(window->Device().ReadBackBuffer(), 200, 150, kGreen));
    DestroyImmediate(node);
}
