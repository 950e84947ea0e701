/*
 * Checks when the renderer may skip a frame and that skipping leaves the right picture on the
 * target. Each test builds a scene through the headless fixture, steps the engine, and looks at
 * two things: DrewLastFrame for whether the frame was drawn, and the device's back buffer for what
 * it shows. Invalidate makes the next frame draw in full, which gives the reference picture to
 * compare against. The last test turns to a device that puts drawing off until its buffer is read.
 */
#include <functional>
#include <string>
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"

using namespace Platform;
using namespace RenderTest;

TEST_F(HeadlessRender, AStillPictureIsDrawnOnceAndStaysOnTheTarget) {
    MakeCamera();
    MakeSquare("Red", {0, 0, 0}, Color::Red());
    engine().Step();
    EXPECT_TRUE(renderer().DrewLastFrame());
    // Kept from the one drawn frame, to show below that skipped frames do not reset the figures.
    const int drawCalls = renderer().LastFrame().drawCalls;
    for (int i = 0; i < 3; ++i) {
        engine().Step();
        EXPECT_FALSE(renderer().DrewLastFrame()) << "frame " << i;
    }
    EXPECT_EQ(renderer().LastFrame().drawCalls, drawCalls) << "the last drawn frame's figures stay";
    EXPECT_TRUE(PixelIs(device().ReadBackBuffer(), 200, 150, kRed));
    renderer().Invalidate();
    engine().Step();
    EXPECT_TRUE(renderer().DrewLastFrame()) << "an invalidated frame draws again";
}

// After each change the frame must look exactly as a full redraw of the same scene does; changes that
// show nothing need no drawing.
TEST_F(HeadlessRender, EveryVisibleChangeDrawsTheFrameAgain) {
    // One texture serves all the cases, and one of them blackens two of its pixels; the loop
    // therefore paints it white again before each case.
    auto texture = Texture2D::Create(Image(2, 2, Color32(255, 255, 255, 255)));
    struct Scene {
        Camera* camera;
        SpriteRenderer* red;
        SpriteRenderer* blue;
        std::shared_ptr<Material> material;
    };
    struct Case {
        const char* label;
        std::function<void(Scene&)> change;
        // Whether the step after the change must draw. Setting a value to what it already was
        // counts as no change.
        bool redraws;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, false},
        {"a sprite moves", [](Scene& s) { s.red->GetNode()->SetLocalPosition({0.5f, 0, 0}); }, true},
        {"a sprite is set where it is", [](Scene& s) { s.red->GetNode()->SetLocalPosition({0, 0, 0}); }, false},
        {"a colour changes", [](Scene& s) { s.red->SetColor(Color::Green()); }, true},
        {"a renderer is disabled", [](Scene& s) { s.blue->SetEnabled(false); }, true},
        {"the draw order flips", [](Scene& s) { s.red->SetSortingOrder(5); }, true},
        {"texture pixels are applied", [&](Scene&) {
             texture->SetPixel32(0, 0, Color32(0, 0, 0, 255));
             texture->SetPixel32(1, 1, Color32(0, 0, 0, 255));
             texture->Apply();
         }, true},
        {"a material value changes", [](Scene& s) { s.material->SetColor("_Color", Color(0.5f, 0.5f, 0.5f, 1)); }, true},
        {"a material value is set as it was", [](Scene& s) { s.material->SetColor("_Color", Color::White()); }, false},
        {"the blend mode changes", [](Scene& s) { s.material->SetBlendMode(BlendMode::Additive); }, true},
        {"the camera's background changes", [](Scene& s) { s.camera->SetBackgroundColor(Color::Blue()); }, true},
        {"the camera moves", [](Scene& s) { s.camera->GetNode()->SetLocalPosition({0.25f, 0, -10}); }, true},
        {"the back buffer is resized", [this](Scene&) { device().SetBackBufferSize(200, 150); }, true},
    };
    for (const Case& c : cases) {
        ClearScene();
        device().SetBackBufferSize(kWidth, kHeight);
        // The scene is rebuilt for each case, so no change carries over into the next.
        Scene s;
        s.camera = MakeCamera();
        s.blue = MakeSquare("Blue", {0.3f, 0.3f, 0}, Color::Blue());
        s.blue->SetSortingOrder(1);
        s.red = MakeSquare("Red", {0, 0, 0}, Color::Red());
        // A 2 x 2 texture at 2 pixels per unit covers one unit, centred on the node.
        s.red->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 2.0f));
        s.material = Material::Create();
        s.material->SetColor("_Color", Color::White());
        s.red->SetMaterial(s.material);
        texture->SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 255)));
        texture->Apply();
        renderer().Invalidate();
        // The first step draws the invalidated frame and the second finds nothing to do. Without
        // the second, a draw owed to the set-up could pass for one caused by the change.
        engine().Step(2);
        ASSERT_FALSE(renderer().DrewLastFrame()) << c.label << ": the scene settles";

        c.change(s);
        engine().Step();
        EXPECT_EQ(renderer().DrewLastFrame(), c.redraws) << c.label;
        // Read before invalidating, so it holds what the step left on the target, drawn or
        // skipped. RenderFrame then redraws the same state without stepping the engine, so a
        // difference can only come from a missed or partial redraw.
        const Image shown = device().ReadBackBuffer();
        renderer().Invalidate();
        renderer().RenderFrame();
        EXPECT_TRUE(SameImage(shown, device().ReadBackBuffer())) << c.label << ": the target shows what a full redraw draws";
    }
    // The last case leaves the device at 200 x 150, and the loop resets the size only at the start
    // of a case.
    device().SetBackBufferSize(kWidth, kHeight);
}

TEST_F(HeadlessRender, AShaderReadingTheClockDrawsEveryFrame) {
    // The raw string opens directly with #version because GLSL ES 3.00 requires it on the very
    // first line. The colour depends on u_time, so a skipped frame would show a stale picture
    // though nothing in the scene changed.
    auto shader = Shader::Create("UnchangedFrameTest/Pulse", Shader::SpriteVertexSource(), R"(#version 300 es
precision mediump float;
uniform float u_time;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = vec4(fract(u_time), 0.0, 0.0, 1.0); }
)");
    MakeCamera();
    MakeSquare("Pulse", {0, 0, 0}, Color::White())->SetMaterial(Material::Create(shader));
    for (int i = 0; i < 4; ++i) {
        engine().Step();
        EXPECT_TRUE(renderer().DrewLastFrame()) << "frame " << i;
    }
}

// Drawn only when read: the frames between draw nothing, and the read shows the scene as it stands,
// as a device that drew every frame shows it; a frame owed by an engine that has gone is not drawn.
TEST_F(HeadlessRender, ADeviceThatDrawsOnReadShowsTheSceneAsItStandsWhenRead) {
    MakeCamera();
    SpriteRenderer* red = MakeSquare("Red", {-1, 0, 0}, Color::Red());
    MakeSquare("Blue", {1, 0, 0}, Color::Blue());
    const Image before = Frame();
    device().SetDrawOnRead(true);
    for (int i = 0; i < 5; ++i) {
        // Moves the red square from -0.8 at i = 0 to the origin at i = 4, so it ends in the middle
        // of the picture.
        red->GetNode()->SetLocalPosition({-1.0f + 0.2f * static_cast<float>(i + 1), 0, 0});
        engine().Step();
        EXPECT_FALSE(renderer().DrewLastFrame()) << "frame " << i;
    }
    // The read settles the owed drawing with one draw of the final scene; the four positions in
    // between are not drawn.
    const Image read = device().ReadBackBuffer();
    EXPECT_TRUE(renderer().DrewLastFrame());
    EXPECT_FALSE(SameImage(before, read));
    EXPECT_TRUE(SameImage(read, device().ReadBackBuffer())) << "a second read draws nothing new";
    device().SetDrawOnRead(false);
    // The reference is drawn with partial redraw off and the frame invalidated, so it owes nothing
    // to earlier frames.
    renderer().SetPartialRedraw(false);
    renderer().Invalidate();
    EXPECT_TRUE(SameImage(read, Frame())) << "the read is the full picture of the scene";

    device().SetDrawOnRead(true);
    red->SetColor(Color::Green());
    engine().Step();
    // The green frame is still owed when the engine is destroyed. The read must then return the
    // last picture drawn, with the red square, and not call on the engine that is gone.
    m_engine.reset();
    EXPECT_TRUE(PixelIs(device().ReadBackBuffer(), 200, 150, kRed)) << "the gone engine's frame was drawn";
}
