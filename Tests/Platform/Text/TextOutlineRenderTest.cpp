/*
 * Renders one outlined square glyph in a headless window at several screen and font sizes and
 * judges the outcome purely from pixels. RenderSquare builds the scene, steps the engine once,
 * copies the back buffer and sorts its pixels into a green box for the letter and a white box for
 * the outline. The tests then probe at distances measured from the green box, so they need no
 * knowledge of where layout put the glyph.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"

using namespace Platform;

namespace {

// The thresholds leave gaps between the classes, so a blended edge pixel such as (0, 128, 0)
// counts as neither letter, outline nor background.
bool Green(Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool White(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Dark(Color32 c) { return c.r < 30 && c.g < 30 && c.b < 30; }

struct Box {
    // An empty box has x0 above x1, so the first Add sets both ends. The ends are inclusive, and
    // they mean nothing until count is above zero.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
        ++count;
    }
};

struct Shot {
    Image frame;
    Box green, white;
    float emPixels = 0;   // one em of the text on screen
};

// A filled square in green with a white outline, centred on a screen-scaled canvas over black.
Shot RenderSquare(int width, int height, float fontSize, float outlineWidth) {
    WindowSettings settings;
    settings.headless = true;
    settings.width = width;
    settings.height = height;
    auto window = Window::Create(settings);
    Shot shot;
    {
        // The inner block destroys the engine while the window still exists; the image and the
        // scale are copied into shot before that happens.
        Engine engine;
        Node* root = Node::Create("Canvas");
        root->AddComponent<RectTransform>();
        auto* canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1024, 768});
        Node* label = Node::Create("Label", root);
        label->AddComponent<RectTransform>()->SetSizeDelta({600, 400});
        auto* text = label->AddComponent<Text>();
        text->SetText("■");
        text->SetFontSize(fontSize);
        text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        text->SetColor(Color::Green());
        text->SetOutlineWidth(outlineWidth);
        text->SetOutlineColor(Color::White());
        engine.Step();
        shot.frame = window->Device().ReadBackBuffer();
        // The outline width is a share of the em, so the tests need the em in screen pixels, after
        // the canvas scaler has had its say.
        shot.emPixels = fontSize * canvas->scaleFactor();
    }
    for (int y = 0; y < shot.frame.height; ++y)
        for (int x = 0; x < shot.frame.width; ++x) {
            Color32 p = shot.frame.GetPixel(x, y);
            if (Green(p)) shot.green.Add(x, y);
            if (White(p)) shot.white.Add(x, y);
        }
    return shot;
}

TEST(TextOutlineRender, OutlineSurroundsTheLettersAtEveryScreenScale) {
    struct Case { int width, height; float fontSize, outline; };
    // Outline widths run from 0.05 to far beyond 0.5, the value at which the probe distance below
    // stops growing.
    const Case cases[] = {
        {1024, 768, 190, 10},   {1920, 1080, 190, 10},  {1024, 768, 190, 2},   {1920, 1080, 190, 2},
        {1024, 768, 190, 1},    {1024, 768, 190, 0.1f}, {1920, 1080, 190, 0.1f}, {800, 600, 190, 0.05f},
        {1024, 768, 48, 10},    {1920, 1080, 48, 0.1f}, {2048, 1536, 120, 0.5f}, {640, 480, 24, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.fontSize << " outline " << c.outline);
        Shot s = RenderSquare(c.width, c.height, c.fontSize, c.outline);
        const Box& g = s.green;
        // ADD_FAILURE lets the loop go on to the next case. The continue matters, because the
        // centre of an empty box would lie far outside the frame.
        if (g.count == 0) {
            ADD_FAILURE() << "the letter is hidden";
            continue;
        }
        // The interior of the square keeps the text colour.
        const int cx = (g.x0 + g.x1) / 2, cy = (g.y0 + g.y1) / 2;
        EXPECT_TRUE(Green(s.frame.GetPixel(cx, cy)));
        // The inclusive ends make the product slightly smaller than the true area: a solid square
        // of 101 by 101 pixels has 10201 against a limit of 9000.
        EXPECT_GT(g.count, (g.x1 - g.x0) * (g.y1 - g.y0) * 9 / 10);
        // The outline hugs the square on every side.
        if (s.white.count == 0) {
            ADD_FAILURE() << "no outline drawn";
            continue;
        }
        // Aims at the middle of the outline. With an em of 190 pixels, width 0.1 gives 9 pixels
        // and width 10 is capped to 0.5, giving 47.
        const int ring = std::max(1, static_cast<int>(std::min(c.outline, 0.5f) * s.emPixels * 0.5f));
        // At a distance of one pixel the probe could hit a blended edge, so thin outlines are
        // judged by the white count and the spans alone.
        if (ring >= 2) {
            EXPECT_TRUE(White(s.frame.GetPixel(g.x0 - ring, cy)));
            EXPECT_TRUE(White(s.frame.GetPixel(g.x1 + ring, cy)));
            EXPECT_TRUE(White(s.frame.GetPixel(cx, g.y0 - ring)));
            EXPECT_TRUE(White(s.frame.GetPixel(cx, g.y1 + ring)));
        }
        // Beyond the thickest outline drawn, and in the screen's corners, the background shows.
        const int reach = static_cast<int>(std::min(c.outline + 0.1f, 0.6f) * s.emPixels) + 3;
        // With an em of 190 and width 10 the reach is 0.6 * 190 + 3 = 117 pixels. A stray white
        // pixel elsewhere on the screen would also widen the span and fail here.
        EXPECT_LE(s.white.x1 - s.white.x0, g.x1 - g.x0 + 2 * reach);
        EXPECT_LE(s.white.y1 - s.white.y0, g.y1 - g.y0 + 2 * reach);
        // A large letter may leave no room for the probe inside the frame, in which case that side
        // is skipped.
        if (g.x0 - reach >= 0) {
            EXPECT_TRUE(Dark(s.frame.GetPixel(g.x0 - reach, cy)));
        }
        if (g.x1 + reach < c.width) {
            EXPECT_TRUE(Dark(s.frame.GetPixel(g.x1 + reach, cy)));
        }
        for (auto [x, y] : {std::pair{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}})
            EXPECT_TRUE(Dark(s.frame.GetPixel(x, y))) << x << "," << y;
    }
}

TEST(TextOutlineRender, ScreenSizeOnlyScalesTheOutline) {
    // The same canvas on two screens: the outline covers the same share of the letter.
    for (float outline : {0.1f, 2.0f, 10.0f}) {
        SCOPED_TRACE(outline);
        Shot small = RenderSquare(1024, 768, 190, outline);
        Shot large = RenderSquare(1920, 1080, 190, outline);
        // An empty box would turn the spans below into nonsense, so the test stops here.
        ASSERT_GT(small.white.count, 0);
        ASSERT_GT(large.white.count, 0);
        // The two screens differ in aspect, so the expected growth comes from the em sizes and not
        // from the widths or heights.
        const float ratio = large.emPixels / small.emPixels;
        const float smallSpan = static_cast<float>(small.white.x1 - small.white.x0);
        const float largeSpan = static_cast<float>(large.white.x1 - large.white.x0);
        EXPECT_NEAR(largeSpan / smallSpan, ratio, 0.05f * ratio);
    }
}

}  // namespace
