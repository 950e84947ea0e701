#pragma once

namespace Platform {

// When the physics world steps: once per fixed step (the engine's fixed clock), once per frame after
// the updates with the frame's delta time, or only when a script calls Simulate.
enum class SimulationMode2D { FixedUpdate, Update, Script };

}  // namespace Platform
