#pragma once
#include <functional>

namespace MyProject {

// A damped spring over one number, stepped once per frame by its owner (so its speed follows the
// frame rate). Owners multiply the rest scale by Scale.
class ElasticMover final {
public:
    ElasticMover() = default;
    ElasticMover(float deceleration, float friction, float targetScale, float scale)
        : m_deceleration(deceleration), m_friction(friction), m_targetScale(targetScale), m_scale(scale) {}

    float Amplitude() const { return m_amplitude; }
    void SetAmplitude(float v) { m_amplitude = v; }
    float Deceleration() const { return m_deceleration; }
    void SetDeceleration(float v) { m_deceleration = v; }
    float Friction() const { return m_friction; }
    void SetFriction(float v) { m_friction = v; }
    float TargetScale() const { return m_targetScale; }
    void SetTargetScale(float v) { m_targetScale = v; }
    float Scale() const { return m_scale; }
    void SetScale(float v) { m_scale = v; }

    void Update() { Update(nullptr); }
    // onComplete runs at the end of every step that leaves the spring settled.
    void Update(const std::function<void()>& onComplete);

private:
    float m_amplitude = 0;
    float m_deceleration = 0;
    float m_friction = 0;
    float m_targetScale = 1;
    float m_scale = 1;
};

}  // namespace MyProject
