#pragma once

namespace Platform {

// The frame clock of the running engine. Under a fixed step every frame advances the same time.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
double time();           // scaled seconds since start
double unscaledTime();   // real seconds since start (fixed-step seconds when stepping)
double realtimeSinceStartup();
int frameCount();
float timeScale();
void SetTimeScale(float scale);
}  // namespace Time

}  // namespace Platform
