/*
 * Reduces each rect to a screen box taken from two opposite corners, then compares the boxes on
 * both axes. A null rect overlaps nothing.
 */
#include "Base/Scripts/UI/Layout/UIOverlapChecker.h"
#include <array>
#include <glm/vec2.hpp>
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Camera.h"

namespace MyProject::UIOverlapChecker {
namespace {

struct ScreenBox {
    float xmin, ymin, xmax, ymax;
};

ScreenBox BoxOf(const Platform::RectTransform& rect, const Platform::Camera* camera) {
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    auto toScreen = [camera](const glm::vec3& p) {
        return camera ? glm::vec2(camera->WorldToScreenPoint(p)) : glm::vec2(p.x, p.y);
    };
    // Bottom-left and top-right serve as minimum and maximum, which holds while the rect is not
    // rotated or mirrored on the screen.
    const glm::vec2 a = toScreen(corners[0]);
    const glm::vec2 b = toScreen(corners[2]);
    return {a.x, a.y, b.x, b.y};
}

}  // namespace

bool IsOverlapping(const Platform::RectTransform* self, const Platform::RectTransform* rectTransform, const Platform::Camera* camera) {
    if (!self || !rectTransform) return false;
    const ScreenBox a = BoxOf(*self, camera);
    const ScreenBox b = BoxOf(*rectTransform, camera);
    // Strict on all four sides: spans 0 to 10 and 10 to 20 do not overlap, 0 to 10 and 9 to 20 do.
    return a.ymin < b.ymax && b.xmin < a.xmax && a.xmin < b.xmax && b.ymin < a.ymax;
}

}  // namespace MyProject::UIOverlapChecker
