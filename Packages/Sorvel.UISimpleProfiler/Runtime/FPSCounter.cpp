#include "Packages/Sorvel.UISimpleProfiler/Runtime/FPSCounter.h"

namespace Sorvel::Internal {

void FPSCounter::Update(float deltaTime, float unscaledDeltaTime) {
    m_timeleft -= deltaTime;
    // The scaled rate (time scale over scaled duration) is 0 / 0 at time scale 0.
    if (unscaledDeltaTime > 0) {
        m_accum += 1.0f / unscaledDeltaTime;
        ++m_frames;
    }
    if (m_timeleft > 0) return;
    m_timeleft = INTERVAL;
    if (m_frames > 0) m_fps = m_accum / static_cast<float>(m_frames);
    m_accum = 0;
    m_frames = 0;
}

}  // namespace Sorvel::Internal
