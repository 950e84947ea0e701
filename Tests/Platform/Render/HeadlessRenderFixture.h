/*
 * Provides the fixture and the image checks for rendering tests that run without a visible window.
 * SetUp opens a headless window and then starts an engine on it; a test fills the scene through
 * the Make helpers, and Frame() runs one step and reads the pixels back. Image row 0 is the bottom
 * of the view, so y grows upward as in world space. The checks return an AssertionResult, so a
 * failure names the pixel and its colours instead of just reporting false.
 */
#pragma once
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Window.h"

namespace Platform {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color32.
// The int casts make the channels print as numbers instead of characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace Platform

namespace RenderTest {

using namespace Platform;

// 400x300 pixels at 100 pixels per world unit: the camera at the origin sees x -2..2, y -1.5..1.5,
// so world (x, y) lands on pixel ((x + 2) * 100, (y + 1.5) * 100).
// Equal pictures, or how many pixels differ and where the first is.
inline ::testing::AssertionResult SameImage(const Image& a, const Image& b) {
    // Comparing sizes first keeps the GetPixel calls below inside both images.
    if (a.width != b.width || a.height != b.height) return ::testing::AssertionFailure() << "sizes differ";
    // The counter is raised only for differing pixels, and its old value is 0 just once, so firstX
    // and firstY keep the first mismatch in row order.
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y)) && differ++ == 0) firstX = x, firstY = y;
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differ << " pixels differ, the first at (" << firstX << "," << firstY << ")";
}

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// Half the view height in world units: 300 pixels over 2 * 1.5 units gives 100 pixels per unit.
// The pixel positions written into the tests depend on this and on the frame size.
constexpr float kOrthoSize = 1.5f;

inline const Color32 kBlack{0, 0, 0, 255};
inline const Color32 kRed{255, 0, 0, 255};
inline const Color32 kGreen{0, 255, 0, 255};
inline const Color32 kBlue{0, 0, 255, 255};
inline const Color32 kYellow{255, 255, 0, 255};

// The tolerance applies to each channel separately, alpha included. The default of 1 absorbs
// rounding, so 254 passes for 255 and 253 does not.
inline ::testing::AssertionResult PixelIs(const Image& image, int x, int y, Color32 expected, int tolerance = 1) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is outside the image";
    Color32 got = image.GetPixel(x, y);
    // Channels are widened to int, so the difference can go negative before abs instead of
    // wrapping around.
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b) && near(got.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << int(got.r) << "," << int(got.g) << ","
                                         << int(got.b) << "," << int(got.a) << "), expected (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}

// A headless window and an engine; the engine goes first so textures die while the context lives.
class HeadlessRender : public ::testing::Test {
protected:
    // Screenshot tests ask for a frame of their own size.
    explicit HeadlessRender(int width = kWidth, int height = kHeight, bool surfaceAtSize = false)
        : m_width(width), m_height(height), m_surfaceAtSize(surfaceAtSize) {}

    // The window comes first because the engine's textures need its context. If creation throws,
    // FAIL records the reason and returns before an engine is made, and GoogleTest then skips the
    // test body.
    void SetUp() override {
        try {
            WindowSettings settings;
            settings.headless = true;
            settings.width = m_width;
            settings.height = m_height;
            settings.offscreenSurfaceAtSize = m_surfaceAtSize;
            m_window = Window::Create(settings);
        } catch (const std::exception& e) {
            FAIL() << "No OpenGL ES 3 context on SDL's offscreen driver (Mesa should provide one): " << e.what();
        }
        m_engine = std::make_unique<Engine>();
    }

    // Also runs after a failed SetUp, when both pointers are null and reset does nothing.
    void TearDown() override {
        m_engine.reset();
        m_window.reset();
    }

    int m_width;
    int m_height;
    bool m_surfaceAtSize;
    // The accessors dereference the owning pointers, so they work only between SetUp and TearDown,
    // not in a constructor.
    Engine& engine() { return *m_engine; }
    GraphicsDevice& device() { return m_window->Device(); }
    RenderSystem& renderer() { return m_engine->GetSystem<RenderSystem>(); }

    // The default position is 10 units back on z and looks toward +z, so objects at z = 0 are at
    // distance 10.
    Camera* MakeCamera(glm::vec3 position = {0, 0, -10}, Color background = Color::Black(), std::string name = "Camera") {
        Node* node = Node::Create(std::move(name));
        node->SetLocalPosition(position);
        auto* camera = node->AddComponent<Camera>();
        camera->SetOrthographicSize(kOrthoSize);
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A 1x1-unit sprite of a plain white texture, tinted.
    SpriteRenderer* MakeSquare(const char* name, glm::vec3 position, Color color, Node* parent = nullptr) {
        Node* node = Node::Create(name, parent);
        node->SetLocalPosition(position);
        auto* renderer = node->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
        renderer->SetColor(color);
        return renderer;
    }

    // Lets a test loop over several cases in one engine. Pointers to nodes or components from
    // before the call are dangling afterwards.
    void ClearScene() {
        for (Node* root : m_engine->Scenes().GetActiveScene()->GetRootNodes()) DestroyImmediate(root);
    }

    // Runs a frame and reads what it drew.
    Image Frame() {
        // The step has to finish before the read, because the back buffer holds whatever was drawn
        // last.
        m_engine->Step();
        return device().ReadBackBuffer();
    }

    // Members are destroyed in reverse order, so even without TearDown the engine would go before
    // the window.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace RenderTest
