/*
 * Steps a spring whose leftover push carries into the next step, so the value can overshoot its
 * target.
 */
#include "Base/Scripts/UI/TweenController/ElasticMover.h"
#include <cmath>

namespace MyProject {

void ElasticMover::Update(const std::function<void()>& onComplete) {
    // With friction and deceleration at 0.5, target 1 and no amplitude, the scale goes 0, 0.5, 1,
    // 1.25.
    float a = m_amplitude + (m_targetScale - m_scale);
    m_scale += a * m_friction;
    m_amplitude = a * m_deceleration;
    // Both tests are needed: in that run the second step lands on 1 with amplitude 0.5, so it is
    // still moving.
    if (std::fabs(m_targetScale - m_scale) < 0.005f && std::fabs(m_amplitude) < 0.001f) {
        m_scale = m_targetScale;
        if (onComplete) onComplete();
    }
}

}  // namespace MyProject
