#pragma once

namespace Platform {
class Camera;
class RectTransform;
}  // namespace Platform

namespace MyProject::UIOverlapChecker {

// Whether two rects overlap on the screen; rects that only share an edge do not. Without a camera
// the world x and y are taken as screen positions.
bool IsOverlapping(const Platform::RectTransform* self, const Platform::RectTransform* rectTransform, const Platform::Camera* camera = nullptr);

}  // namespace MyProject::UIOverlapChecker
