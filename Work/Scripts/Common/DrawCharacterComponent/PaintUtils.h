#pragma once
#include <glm/vec2.hpp>

namespace Platform {
class Camera;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

// Canvas coordinates: 0..1 over the paint area's on-screen box, y upward.
class PaintUtils final {
public:
    PaintUtils() = delete;
    // (0, 0) without a camera or a paint area.
    static glm::vec2 ScreenPointToScreenPoint01(const Platform::Camera* camera, const Platform::SpriteRenderer* paintArea,
                                                glm::vec2 screenPoint);
    // Off the paint area on either axis; its edges count as inside.
    static bool IsOutside01(glm::vec2 point01) { return point01.x < 0.0f || point01.y < 0.0f || point01.x > 1.0f || point01.y > 1.0f; }
    // Not clamped.
    static float InverseLerp(float a, float b, float v) { return (v - a) / (b - a); }
};

}  // namespace MyProject
