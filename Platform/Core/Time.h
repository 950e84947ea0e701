#pragma once

namespace Platform {

// The frame clock of the running engine. Under a fixed step every frame advances the same time.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
// The physics step's length from the next frame on (a frame already stepping keeps its own).
// ArgumentOutOfRangeException unless positive and finite: a zero step would never use up a frame.
void SetFixedDeltaTime(float seconds);
double time();           // scaled seconds since start
double unscaledTime();   // real seconds since start (fixed-step seconds when stepping)
double realtimeSinceStartup();
int frameCount();
float timeScale();
void SetTimeScale(float scale);
}  // namespace Time

}  // namespace Platform
