#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Camera.h"

namespace Platform {

class Canvas;

// Conversions between screen pixels, world space and canvas rects. A null camera means an overlay
// canvas, whose world space is the screen in pixels.
namespace RectTransformUtility {

// The ray a screen point casts (for no camera: straight into the screen along +z).
Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint);
glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint);

// Where the screen point's ray meets the rect's plane; false when it runs parallel to it.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec3& worldPoint);
// The same point in the rect's own space (its pivot at the origin).
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera);
// With the rect inset by padding (left, bottom, right, top; negative values grow it).
bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera, glm::vec4 padding);

// The rect's corners on screen: bottom-left, top-left, top-right, bottom-right.
std::array<glm::vec2, 4> ScreenCorners(const RectTransform* rect, const Camera* camera);
// The screen rectangle around the rect's corners.
Rect ScreenRect(const RectTransform* rect, const Camera* camera);
// The screen point at the centre of a node's rect through its canvas, or through the main camera for
// a node without a rect.
glm::vec2 ScreenCenter(Node* node);

// Canvas <-> world for a canvas: a point in the canvas node's own space to world space and back.
glm::vec3 CanvasToWorldPoint(const Canvas* canvas, glm::vec2 canvasPoint);
glm::vec2 WorldToCanvasPoint(const Canvas* canvas, const glm::vec3& worldPoint);

}  // namespace RectTransformUtility

}  // namespace Platform
