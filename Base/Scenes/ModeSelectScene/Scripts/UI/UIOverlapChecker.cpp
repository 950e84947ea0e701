/*
 * Compares two UI rectangles in screen space, projecting each through the camera of its own
 * canvas, so they may sit on different canvases.
 */
#include "Base/Scenes/ModeSelectScene/Scripts/UI/UIOverlapChecker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransformUtility.h"

namespace MyProject::UIOverlapChecker {

namespace {

// The root canvas decides the camera for nested canvases; null when the rectangle is under no
// canvas.
const Platform::Camera* CameraOf(const Platform::RectTransform* rect) {
    const Platform::Canvas* canvas = rect->GetNode()->GetComponentInParent<Platform::Canvas>();
    if (!canvas) return nullptr;
    const Platform::Canvas* root = canvas->rootCanvas();
    return root ? root->EventCamera() : canvas->EventCamera();
}

}  // namespace

bool IsOverlapping(const Platform::RectTransform* a, const Platform::RectTransform* b) {
    if (!a || !b) return false;
    const Platform::Rect ra = Platform::RectTransformUtility::ScreenRect(a, CameraOf(a));
    const Platform::Rect rb = Platform::RectTransformUtility::ScreenRect(b, CameraOf(b));
    // Both axes must overlap, and strictly: spans 0 to 10 and 10 to 20 fail because 10 < 10 is
    // false.
    return ra.xMin() < rb.xMax() && rb.xMin() < ra.xMax() && ra.yMin() < rb.yMax() && rb.yMin() < ra.yMax();
}

}  // namespace MyProject::UIOverlapChecker
