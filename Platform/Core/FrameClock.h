#pragma once

#include <cstdint>

namespace Platform {

class Engine;

// The clock an engine's frames read. A windowed engine reads the steady clock, so its frames last as
// long as they take; a driven clock lets a test give every frame the length it wants, as uneven as a
// window's, without waiting for it.
namespace FrameClock {
// From the next frame on, the engine's frames last what Advance adds, fixed step or not (and, as in a
// window, a frame counts at most a third of a second). The clock starts where the steady clock stands.
void Drive(Engine& engine);
void Advance(Engine& engine, double seconds);
bool IsDriven(Engine& engine);
// Nanoseconds on the engine's clock: the driven one, or else the steady clock.
int64_t Now(Engine& engine);
}  // namespace FrameClock

}  // namespace Platform
