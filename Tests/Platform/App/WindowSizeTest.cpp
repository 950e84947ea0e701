// The window's size: what it opens at, and a resize in the middle of a run reaching the back buffer, the
// cameras, the canvases and the pixels read back.
#include <memory>
#include <string>
#include <vector>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include "Platform/App/Application.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"

using namespace Platform;

namespace {

TEST(FitWindowSize, ShrinksToTheDesktopKeepingTheShape) {
    struct Case { int w, h, areaW, areaH, wantW, wantH; const char* what; };
    for (const Case& c : {Case{1280, 720, 1904, 1016, 1280, 720, "fits: as asked"},
                          Case{1280, 720, 1008, 704, 1008, 567, "narrow desktop: the width decides"},
                          Case{1280, 720, 1350, 704, 1252, 704, "short desktop: the height decides"},
                          Case{1024, 768, 784, 536, 715, 536, "4:3 keeps 4:3"},
                          Case{1280, 720, 0, 0, 1280, 720, "no desktop size: as asked"}}) {
        const WindowSize got = FitWindowSize(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(got.width, c.wantW) << c.what;
        EXPECT_EQ(got.height, c.wantH) << c.what;
        EXPECT_LE(got.width, c.areaW > 0 ? c.areaW : got.width) << c.what;
        EXPECT_LE(got.height, c.areaH > 0 ? c.areaH : got.height) << c.what;
    }
}

const Color32 kGreen{0, 255, 0, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

bool Near(Color32 a, Color32 b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

// A square of reference units pinned to a corner of the canvas.
UI::Image* Corner(Node* canvas, const char* name, glm::vec2 corner, Color color) {
    Node* node = Node::Create(name, canvas);
    auto* rt = node->AddComponent<RectTransform>();
    rt->SetAnchorMin(corner);
    rt->SetAnchorMax(corner);
    rt->SetPivot(corner);
    rt->SetSizeDelta({60, 60});
    rt->SetAnchoredPosition({0, 0});
    auto* image = node->AddComponent<UI::Image>();
    image->SetColor(color);
    return image;
}

// Started at 1280 x 720 and resized to each shape in turn, a frame after the resize shows the whole
// new screen: the back buffer, the camera and the canvas take the new size, the canvas scales by the
// expand rule, and what is pinned to the top-right and bottom-left corners is drawn in those corners.
TEST(WindowResize, EachNewSizeReachesTheBackBufferTheCameraTheCanvasAndThePixels) {
    std::unique_ptr<Application> app;
    try {
        app = std::make_unique<Application>(ParseCommandLine(std::vector<std::string>{"--headless", "--frames", "100000", "--width", "1280", "--height", "720"}));
    } catch (const std::exception& e) {
        FAIL() << "No OpenGL ES 3 context on SDL's offscreen driver (Mesa should provide one): " << e.what();
    }
    Node* eye = Node::Create("Camera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::Green());
    Node* root = Node::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    Corner(root, "TopRight", {1, 1}, Color::Red());
    Corner(root, "BottomLeft", {0, 0}, Color::Blue());
    ASSERT_TRUE(app->RunFrame());

    SDL_Window* window = SDL_GetWindowFromID(app->GetWindow().Id());
    ASSERT_TRUE(window);
    struct Size { int w, h; };
    for (const Size s : {Size{1920, 1080}, Size{1024, 768}, Size{2560, 1080}, Size{1280, 720}}) {
        const std::string what = std::to_string(s.w) + "x" + std::to_string(s.h);
        SDL_SetWindowSize(window, s.w, s.h);
        ASSERT_TRUE(app->RunFrame());
        GraphicsDevice& device = app->GetWindow().Device();
        EXPECT_EQ(device.BackBufferWidth(), s.w) << what;
        EXPECT_EQ(device.BackBufferHeight(), s.h) << what;
        EXPECT_EQ(Screen::width(), s.w) << what;
        EXPECT_EQ(Screen::height(), s.h) << what;
        EXPECT_EQ(camera->pixelWidth(), s.w) << what;
        EXPECT_EQ(camera->pixelHeight(), s.h) << what;
        const float scale = std::min(s.w / 1920.0f, s.h / 1080.0f);
        const Rect rect = root->GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(rect.width, s.w / scale, 0.5f) << what;
        EXPECT_NEAR(rect.height, s.h / scale, 0.5f) << what;
        EXPECT_GE(rect.width, 1920.0f - 0.5f) << what << ": the whole reference area fits";
        EXPECT_GE(rect.height, 1080.0f - 0.5f) << what << ": the whole reference area fits";

        const Image pixels = device.ReadBackBuffer();
        ASSERT_EQ(pixels.width, s.w) << what;
        ASSERT_EQ(pixels.height, s.h) << what;
        // Rows bottom first: (0, 0) is the bottom-left pixel.
        EXPECT_TRUE(Near(pixels.GetPixel(s.w - 3, s.h - 3), kRed)) << what << ": the top-right corner";
        EXPECT_TRUE(Near(pixels.GetPixel(2, 2), kBlue)) << what << ": the bottom-left corner";
        EXPECT_TRUE(Near(pixels.GetPixel(s.w / 2, s.h / 2), kGreen)) << what << ": the camera's background in the middle";
    }
}

}  // namespace
