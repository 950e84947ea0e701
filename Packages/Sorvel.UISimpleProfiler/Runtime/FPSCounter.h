#pragma once

namespace Sorvel::Internal {

// Frames per second over half-second periods, from frame times that the caller passes in.
class FPSCounter final {
public:
    static constexpr float INTERVAL = 0.5f;

    // Once a frame with its scaled and unscaled durations (seconds). Periods run on the scaled clock; the
    // rate counted is the unscaled one, so it holds at every time scale, 0 included; a frame of no real
    // time adds no rate.
    void Update(float deltaTime, float unscaledDeltaTime);
    // The rate of the last finished period (from the first frame on).
    float Fps() const { return m_fps; }

private:
    float m_accum = 0;
    int m_frames = 0;
    float m_timeleft = 0;
    float m_fps = 0;
};

}  // namespace Sorvel::Internal
