#pragma once
// Where things stand on screen, in pixels from the bottom-left corner, for the layout tests: a canvas
// node's rect through its canvas, a world renderer's bounds through the main camera, and a text's
// drawn glyphs (not the rect it is laid out in, which may be larger than what shows).
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/common.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextInfo.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransformUtility.h"

namespace TestSupport {

struct ScreenBox {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Grown by d on every side (shrunk for a negative d).
    ScreenBox Grown(float d) const { return {min - glm::vec2(d), max + glm::vec2(d)}; }
    // Whether other lies inside this box, at least margin pixels from every edge.
    bool Holds(const ScreenBox& other, float margin = 0) const {
        return !other.IsEmpty() && other.min.x >= min.x + margin && other.min.y >= min.y + margin && other.max.x <= max.x - margin &&
               other.max.y <= max.y - margin;
    }
    bool Overlaps(const ScreenBox& other) const {
        return !IsEmpty() && !other.IsEmpty() && min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    // The same place to within half a pixel on every edge (rounding).
    bool SamePlace(const ScreenBox& other) const {
        const auto near = [](glm::vec2 a, glm::vec2 b) { return std::abs(a.x - b.x) <= 0.5f && std::abs(a.y - b.y) <= 0.5f; };
        return near(min, other.min) && near(max, other.max);
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& b) {
    return out << "[" << b.min.x << ", " << b.min.y << " .. " << b.max.x << ", " << b.max.y << "]";
}

// The whole screen of a window of that size.
inline ScreenBox Screen(int width, int height) { return {{0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)}}; }

// A window size for the layout tests' tables; the two 16:9 windows they all run in, and the case names.
struct WindowSize {
    int width, height;
    ScreenBox Whole() const { return Screen(width, height); }
    // Screen pixels per reference unit (the layouts are made for 1920 x 1080).
    float Scale() const { return static_cast<float>(height) / 1080.0f; }
};
inline void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline const WindowSize kSixteenByNine[] = {{1920, 1080}, {1280, 720}};
inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

namespace ScreenBoxDetail {
// Screen point of a world point: through the canvas's camera for a canvas node (none: an overlay,
// whose world is the screen), else through the main camera.
inline glm::vec2 ToScreen(Platform::Node* node, glm::vec3 world) {
    if (node->Rect()) {
        Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>(true);
        return Platform::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, world);
    }
    Platform::Camera* camera = Platform::Camera::main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}
}  // namespace ScreenBoxDetail

// The drawn glyphs of the node's text.
inline ScreenBox GlyphBox(Platform::Node* node) {
    ScreenBox box;
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    if (!text) return box;
    for (const Platform::TextCharacterInfo& c : text->textInfo().characterInfo) {
        if (!c.isVisible) continue;
        for (glm::vec2 corner : {c.bottomLeft, c.topRight, glm::vec2(c.bottomLeft.x, c.topRight.y), glm::vec2(c.topRight.x, c.bottomLeft.y)})
            box.Add(ScreenBoxDetail::ToScreen(node, node->TransformPoint(glm::vec3(corner, 0.0f))));
    }
    return box;
}

// The node's rect (a canvas node) or its renderer's bounds (a world node).
inline ScreenBox BoxOf(Platform::Node* node) {
    ScreenBox box;
    if (!node) return box;
    if (Platform::RectTransform* rect = node->Rect()) {
        Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>(true);
        for (glm::vec2 p : Platform::RectTransformUtility::ScreenCorners(rect, canvas ? canvas->EventCamera() : nullptr)) box.Add(p);
        return box;
    }
    if (auto* renderer = node->GetComponent<Platform::Renderer>()) {
        const Platform::Bounds b = renderer->bounds();
        for (float x : {b.min().x, b.max().x})
            for (float y : {b.min().y, b.max().y}) box.Add(ScreenBoxDetail::ToScreen(node, glm::vec3(x, y, b.center.z)));
    }
    return box;
}

// The share of the sprite's rect its opaque pixels (alpha at least one half) take: lo and hi in 0..1,
// from the bottom-left; false without readable or opaque pixels.
inline bool OpaqueShare(const Platform::Sprite& sprite, glm::vec2& lo, glm::vec2& hi) {
    const Platform::Texture2D* texture = sprite.texture();
    if (!texture) return false;
    const Platform::Rect r = sprite.rect();
    lo = glm::vec2(std::numeric_limits<float>::max());
    hi = glm::vec2(std::numeric_limits<float>::lowest());
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
            if (texture->GetPixel32(x, y).a >= 128) {
                lo = glm::min(lo, glm::vec2(x - r.x, y - r.y));
                hi = glm::max(hi, glm::vec2(x + 1 - r.x, y + 1 - r.y));
            }
    if (lo.x > hi.x) return false;
    lo /= r.size();
    hi /= r.size();
    return true;
}

// The part of a picture that shows: pictures keep a clear margin around what they draw, so a frame's
// edge lies inside its bounds. For a simply drawn sprite renderer, or a canvas image stretched over its
// rect; empty for other drawing or without readable pixels.
inline ScreenBox VisibleBoxOf(Platform::Node* node) {
    ScreenBox box;
    if (!node) return box;
    glm::vec2 lo, hi;
    if (auto* image = node->GetComponent<Platform::UI::Image>()) {
        const Platform::Sprite* sprite = image->sprite().get();
        if (!node->Rect() || !sprite || image->type() != Platform::UI::Image::Type::Simple || !OpaqueShare(*sprite, lo, hi)) return box;
        const Platform::Rect r = node->Rect()->rect();
        for (glm::vec2 share : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
            const glm::vec2 local = glm::vec2(r.x, r.y) + share * r.size();
            box.Add(ScreenBoxDetail::ToScreen(node, node->TransformPoint(glm::vec3(local, 0.0f))));
        }
        return box;
    }
    auto* renderer = node->GetComponent<Platform::SpriteRenderer>();
    const Platform::Sprite* sprite = renderer ? renderer->sprite().get() : nullptr;
    if (!sprite || renderer->drawMode() != Platform::SpriteDrawMode::Simple || !OpaqueShare(*sprite, lo, hi)) return box;
    for (glm::vec2 share : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
        glm::vec2 local = (share * sprite->rect().size() - sprite->pivotPixels()) / sprite->pixelsPerUnit();
        if (renderer->flipX()) local.x = -local.x;  // a flip mirrors around the pivot
        if (renderer->flipY()) local.y = -local.y;
        box.Add(ScreenBoxDetail::ToScreen(node, node->TransformPoint(glm::vec3(local, 0.0f))));
    }
    return box;
}

}  // namespace TestSupport
