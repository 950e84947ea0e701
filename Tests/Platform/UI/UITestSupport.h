/*
 * Gives the UI tests their shared ground: builders for nodes, images, canvases and solid textures,
 * a pixel comparison, and two fixtures. UIEngine runs an engine with only a screen size set, for
 * layout and input; UIRender adds a headless window so that a drawn frame can be read back. The
 * builders take no engine and rely on the one a fixture's SetUp has made, so a derived SetUp calls
 * the base version before using them.
 */
#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"

namespace UITest {

using namespace Platform;

inline const Color32 kBlack{0, 0, 0, 255};
inline const Color32 kWhite{255, 255, 255, 255};
inline const Color32 kRed{255, 0, 0, 255};
inline const Color32 kGreen{0, 255, 0, 255};
inline const Color32 kBlue{0, 0, 255, 255};

// Compares red, green and blue each on its own and leaves alpha out. With the default tolerance of
// 2, a channel of 253 passes for 255 and 252 does not. The bounds are checked before the pixel is
// read, so a bad coordinate is reported as a failure.
inline ::testing::AssertionResult PixelIs(const Platform::Image& image, int x, int y, Color32 expected, int tolerance = 2) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is outside the image";
    Color32 got = image.GetPixel(x, y);
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << int(got.r) << "," << int(got.g) << ","
                                         << int(got.b) << "), expected (" << int(expected.r) << "," << int(expected.g) << ","
                                         << int(expected.b) << ")";
}

// A node with a rect placed in pixels of its parent from the parent's bottom-left corner.
inline RectTransform* Place(Node* node, float x, float y, float w, float h) {
    // Reuses the rect a node already has, so Place can also move an existing node.
    RectTransform* rt = node->Rect() ? node->Rect() : node->AddComponent<RectTransform>();
    // With both anchors on the parent's bottom-left corner the anchors span nothing, so the size
    // delta is the full size; the pivot at 0, 0 makes the anchored position the node's own
    // bottom-left corner.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

inline Node* MakeRect(const char* name, Node* parent, float x, float y, float w, float h) {
    Node* node = Node::Create(name, parent);
    Place(node, x, y, w, h);
    return node;
}

inline UI::Image* MakeImage(const char* name, Node* parent, float x, float y, float w, float h, Color color = Color::White()) {
    Node* node = MakeRect(name, parent, x, y, w, h);
    auto* image = node->AddComponent<UI::Image>();
    image->SetColor(color);
    return image;
}

// An overlay canvas with a ray caster; its rect is the screen.
inline Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    Node* node = Node::Create(name);
    node->AddComponent<RectTransform>();
    auto* canvas = node->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    node->AddComponent<GraphicRaycaster>();
    return canvas;
}

inline EventSystem* MakeEventSystem() { return Node::Create("EventSystem")->AddComponent<EventSystem>(); }

// A texture of solid colour regions, sampled without filtering so pixels read back exactly.
inline std::shared_ptr<Texture2D> SolidTexture(int w, int h, Color32 c) {
    auto tex = Texture2D::Create(w, h);
    for (auto& p : tex->MutablePixels()) p = c;
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    return tex;
}

// An engine without a window: layout, events and ray casts need no device.
class UIEngine : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the engine exists, so it starts out with this size. Tests count on it: a
        // canvas scaled against 800 x 600 gets a factor of 0.5.
        Screen::SetSize(400, 300);
        m_engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        m_engine.reset();
        // The screen size is not part of the engine and would otherwise carry over into the next
        // test.
        Screen::ResetSize();
    }
    // Valid only between SetUp and TearDown, while m_engine is set.
    Engine& engine() { return *m_engine; }
    std::unique_ptr<Engine> m_engine;
};

// A headless window of the given size and an engine; the engine goes first so textures die while the
// context lives.
class UIRender : public ::testing::Test {
protected:
    // Override it for another size; it is called from SetUp, not from a constructor, so the
    // override takes effect.
    virtual glm::ivec2 WindowSize() const { return {400, 300}; }

    void SetUp() override {
        try {
            WindowSettings settings;
            settings.headless = true;
            settings.width = WindowSize().x;
            settings.height = WindowSize().y;
            m_window = Window::Create(settings);
        } catch (const std::exception& e) {
            // FAIL returns from SetUp with m_engine still null. GoogleTest then skips the test
            // body but still runs TearDown, where resetting null pointers does nothing.
            FAIL() << "No OpenGL ES 3 context on SDL's offscreen driver: " << e.what();
        }
        m_engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        m_engine.reset();
        m_window.reset();
    }

    Engine& engine() { return *m_engine; }
    GraphicsDevice& device() { return m_window->Device(); }
    Platform::Image Frame() {
        // Each call advances the engine by one frame before reading, so two calls show two
        // successive frames.
        m_engine->Step();
        return device().ReadBackBuffer();
    }

    // Declared before the engine because members are destroyed in reverse order, which keeps the
    // order of TearDown.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace UITest
