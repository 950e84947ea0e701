#pragma once

namespace Platform {
class RectTransform;
}

namespace MyProject {

// Whether two UI rectangles overlap on screen.
namespace UIOverlapChecker {

// False when either is missing; rectangles that only touch do not overlap.
bool IsOverlapping(const Platform::RectTransform* a, const Platform::RectTransform* b);

}  // namespace UIOverlapChecker

}  // namespace MyProject
