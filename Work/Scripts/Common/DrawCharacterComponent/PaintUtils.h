#pragma once
#include <glm/vec2.hpp>

namespace Platform {
class Camera;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

// Canvas coordinates: 0..1 over the paint area's on-screen box, y upward. Strokes are kept half a box
// beyond it on every side, so that a child's overshoot stays part of its stroke.
class PaintUtils final {
public:
    PaintUtils() = delete;
    // (0, 0) without a camera or a paint area.
    static glm::vec2 ScreenPointToScreenPoint01(const Platform::Camera* camera, const Platform::SpriteRenderer* paintArea,
                                                glm::vec2 screenPoint);
    // Beyond -0.5..1.5 on either axis; the ends count as inside.
    static bool IsOutside01(glm::vec2 point01) { return point01.x < -0.5f || point01.y < -0.5f || point01.x > 1.5f || point01.y > 1.5f; }
    // Not clamped.
    static float InverseLerp(float a, float b, float v) { return (v - a) / (b - a); }
};

}  // namespace MyProject
