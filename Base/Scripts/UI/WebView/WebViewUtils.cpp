/*
 * Turns a UI rectangle into its distances from the four screen edges by projecting two opposite
 * corners to screen points.
 */
#include "Base/Scripts/UI/WebView/WebViewUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransformUtility.h"

namespace MyProject::WebViewUtils {

Margins ToMargins(const Platform::RectTransform* rectTransform) {
    if (!rectTransform) throw Platform::ArgumentNullException("rectTransform");
    const Platform::Node* node = rectTransform->GetNode();
    const Platform::Canvas* canvas = node->GetComponentInParent<Platform::Canvas>(true);
    const Platform::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = rectTransform->GetWorldCorners();
    const glm::vec2 topLeft = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    const glm::vec2 bottomRight = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
    const int left = static_cast<int>(topLeft.x);
    // Screen points count y from the bottom, while this margin counts from the top: on a screen
    // 1920 high, a top corner at y = 1700 gives 220. A margin is negative where the rectangle
    // reaches a pixel or more past that edge.
    const int top = Platform::Screen::height() - static_cast<int>(topLeft.y);
    const int right = Platform::Screen::width() - static_cast<int>(bottomRight.x);
    const int bottom = static_cast<int>(bottomRight.y);
    return Margins(left, top, right, bottom);
}

}  // namespace MyProject::WebViewUtils
