/*
 * Carries points between the screen, the world and the plane of a rect. Going in, a screen point
 * becomes a ray, the ray is met with the rect's plane, and the hit is taken into the rect's own
 * space, where containment is a plain rectangle test. Going out, corners and centres are projected
 * through the camera. Without a camera no projection takes place and world x and y count as
 * pixels.
 */
#include "Platform/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/UI/Canvas.h"

namespace Platform::RectTransformUtility {

Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    return Ray{glm::vec3(screenPoint, -1000.0f), glm::vec3(0, 0, 1)};
}

glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint) {
    if (camera) return glm::vec2(camera->WorldToScreenPoint(worldPoint));
    return {worldPoint.x, worldPoint.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec3& worldPoint) {
    // The output is defined even when the call fails: callers get zero along with false.
    worldPoint = glm::vec3(0.0f);
    if (!rect || !rect->GetNode()) return false;
    Node* node = rect->GetNode();
    const glm::mat4& m = node->LocalToWorldMatrix();
    const glm::vec3 origin(m[3]);
    // Column 2 of the matrix is the node's z axis in world space, and column 3 above is its
    // position, a point on the plane.
    glm::vec3 normal = glm::vec3(m[2]);
    if (glm::dot(normal, normal) < 1e-20f) {
        // A rect squashed flat along z still has a plane: the one its x and y axes span.
        normal = glm::cross(glm::vec3(m[0]), glm::vec3(m[1]));
    }
    // If the x or y axis has collapsed too, there is no plane left to hit, and normalising would
    // divide by zero.
    if (glm::dot(normal, normal) < 1e-20f) return false;
    normal = glm::normalize(normal);
    Ray ray = ScreenPointToRay(camera, screenPoint);
    const float denom = glm::dot(ray.direction, normal);
    if (std::abs(denom) < 1e-8f) return false;
    // A negative t is accepted, so a plane behind the ray's origin yields a point as well.
    const float t = glm::dot(origin - ray.origin, normal) / denom;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec2& localPoint) {
    localPoint = glm::vec2(0.0f);
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    glm::vec3 local = rect->GetNode()->InverseTransformPoint(world);
    // The hit lies on the rect's plane, where local z is zero, so dropping z loses nothing.
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera) {
    return RectangleContainsScreenPoint(rect, screenPoint, camera, glm::vec4(0.0f));
}

bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint, const Camera* camera, glm::vec4 padding) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect->rect();
    Rect inset{r.x + padding.x, r.y + padding.y, r.width - padding.x - padding.z, r.height - padding.y - padding.w};
    return inset.Contains(local);
}

// Unlike the tests above, this and ScreenRect need a rect that is not null.
std::array<glm::vec2, 4> ScreenCorners(const RectTransform* rect, const Camera* camera) {
    auto world = rect->GetWorldCorners();
    return {WorldToScreenPoint(camera, world[0]), WorldToScreenPoint(camera, world[1]), WorldToScreenPoint(camera, world[2]),
            WorldToScreenPoint(camera, world[3])};
}

// The box is aligned to the screen, so a turned rect gets a larger one: a square of side 100
// turned by 45 degrees gives about 141 by 141.
Rect ScreenRect(const RectTransform* rect, const Camera* camera) {
    auto c = ScreenCorners(rect, camera);
    glm::vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 ScreenCenter(Node* node) {
    if (!node) return glm::vec2(0.0f);
    if (RectTransform* rt = node->Rect()) {
        Canvas* canvas = node->GetComponentInParent<Canvas>(true);
        const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        Rect r = rt->rect();
        glm::vec3 world = node->TransformPoint(glm::vec3(r.center(), 0.0f));
        return WorldToScreenPoint(camera, world);
    }
    // With no main camera either, the node's world x and y are returned as they are.
    Camera* camera = Camera::main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(node->Position())) : glm::vec2(node->Position());
}

glm::vec3 CanvasToWorldPoint(const Canvas* canvas, glm::vec2 canvasPoint) {
    if (!canvas) return glm::vec3(canvasPoint, 0.0f);
    return canvas->GetNode()->TransformPoint(glm::vec3(canvasPoint, 0.0f));
}

glm::vec2 WorldToCanvasPoint(const Canvas* canvas, const glm::vec3& worldPoint) {
    if (!canvas) return glm::vec2(worldPoint);
    glm::vec3 local = canvas->GetNode()->InverseTransformPoint(worldPoint);
    return {local.x, local.y};
}

}  // namespace Platform::RectTransformUtility
