#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextInfo.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::Testing {

// Screens tried beside the layouts' 1920 x 1080: a smaller 16:9 window, 4:3 and 21:9.
using ScreenShape = TestSupport::WindowSize;
inline auto ScreenShapes() {
    return ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{1024, 768}, ScreenShape{2560, 1080});
}

// Windows taller than wide: a phone held upright and a tall tablet.
inline auto TallScreenShapes() { return ::testing::Values(ScreenShape{420, 800}, ScreenShape{720, 1280}); }
// The wide shapes, the tall ones and a square window.
inline auto EveryScreenShape() {
    return ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{1024, 768}, ScreenShape{2560, 1080}, ScreenShape{800, 800},
                             ScreenShape{420, 800}, ScreenShape{720, 1280});
}

// The side, in window pixels, below which a child's finger misses a target.
constexpr float kTouchTarget = 44.0f;

// Every box whole on the screen, touch-sized and clear of the others of the list.
inline void ExpectTouchTargets(const TestSupport::ScreenBox& screen, const std::vector<std::pair<std::string, TestSupport::ScreenBox>>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [what, box] = boxes[i];
        EXPECT_TRUE(screen.Grown(0.5f).Holds(box)) << what << " " << box << " leaves the screen";
        EXPECT_GE(box.max.x - box.min.x, kTouchTarget) << what << " " << box;
        EXPECT_GE(box.max.y - box.min.y, kTouchTarget) << what << " " << box;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.Grown(-0.5f).Overlaps(boxes[j].second)) << what << " " << box << " overlaps " << boxes[j].first << " " << boxes[j].second;
    }
}

// The height in window pixels of the tallest glyph the node's text draws; 0 without one.
inline float TallestGlyph(Platform::Node* node) {
    float tallest = 0.0f;
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    if (!text) return tallest;
    for (const Platform::TextCharacterInfo& c : text->textInfo().characterInfo) {
        if (!c.isVisible) continue;
        const glm::vec3 bottom = node->TransformPoint(glm::vec3(c.bottomLeft, 0.0f));
        const glm::vec3 top = node->TransformPoint(glm::vec3(c.bottomLeft.x, c.topRight.y, 0.0f));
        Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>(true);
        const Platform::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        const glm::vec2 a = Platform::RectTransformUtility::WorldToScreenPoint(camera, bottom);
        const glm::vec2 b = Platform::RectTransformUtility::WorldToScreenPoint(camera, top);
        tallest = std::max(tallest, std::abs(b.y - a.y));
    }
    return tallest;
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
    if (!node->GetComponentInParent<Platform::Canvas>()) return ::testing::AssertionFailure() << path << " is on no canvas";
    const TestSupport::ScreenBox box = TestSupport::BoxOf(node);
    const TestSupport::ScreenBox screen = TestSupport::Screen(Platform::Screen::width(), Platform::Screen::height());
    // Half a pixel either way for rounding.
    if (box.max.x - box.min.x > 1.0f && screen.Grown(0.5f).Holds(box)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " spans " << box << " of a " << screen.max.x << " x " << screen.max.y << " screen";
}

}  // namespace MyProject::Testing
