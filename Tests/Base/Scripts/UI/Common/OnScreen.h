#pragma once
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::Testing {

// Screens tried beside the layouts' 1920 x 1080: a smaller 16:9 window, 4:3 and 21:9.
struct ScreenShape {
    int width, height;
};
inline void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline auto ScreenShapes() {
    return ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{1024, 768}, ScreenShape{2560, 1080});
}
inline std::string ScreenShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A headless window of the case's shape; a base before the engine's, so the engine draws into it.
struct ShapedWindow {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(::testing::WithParamInterface<ScreenShape>::GetParam().width,
                                                                           ::testing::WithParamInterface<ScreenShape>::GetParam().height);
    // Fixtures set the screen of their 1920 x 1080 tests; this window's size is the screen's.
    void UseWindowSize() {
        if (window) window->RefreshSize();
    }
    void Shot(const std::string& variable, const std::string& name) {
        const ScreenShape& s = ::testing::WithParamInterface<ScreenShape>::GetParam();
        Platform::Image image = window->Device().ReadBackBuffer();
        ASSERT_EQ(image.width, s.width);
        ASSERT_EQ(image.height, s.height);
        image.WritePng((TestSupport::ShotFolder(variable.c_str()) / (name + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png")).string());
    }
};

// The node at path is shown and its rectangle, seen through its canvas, lies wholly on the screen.
inline ::testing::AssertionResult WhollyOnScreen(const std::string& path) {
    Platform::Node* node = Platform::UITestInput::Find(path);
    if (!node || !node->ActiveInHierarchy() || !node->Rect()) return ::testing::AssertionFailure() << path << " is not shown";
    Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>();
    if (!canvas) return ::testing::AssertionFailure() << path << " is on no canvas";
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const glm::vec3& corner : node->Rect()->GetWorldCorners()) {
        const glm::vec2 p = canvas->rootCanvas()->WorldToScreen(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const float w = static_cast<float>(Platform::Screen::width()), h = static_cast<float>(Platform::Screen::height());
    // Half a pixel either way for rounding.
    if (x1 - x0 > 1.0f && x0 >= -0.5f && y0 >= -0.5f && x1 <= w + 0.5f && y1 <= h + 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " spans x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1 << " of a " << w << " x "
                                         << h << " screen";
}

}  // namespace MyProject::Testing
