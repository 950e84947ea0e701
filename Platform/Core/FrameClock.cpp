/*
 * Gives an engine's frames their time in nanoseconds. Drive stores a tick count as an engine
 * system, Advance adds to it, and Now returns it, or the steady clock while the engine has no such
 * count.
 */
#include "Platform/Core/FrameClock.h"

#include <chrono>
#include <cmath>
#include <string>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"

namespace Platform::FrameClock {

namespace {
struct DrivenClock final : EngineSystem {
    int64_t ticks = 0;
};

int64_t SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Drive(Engine& engine) {
    // A second Drive keeps the ticks already advanced instead of starting over.
    if (!engine.FindSystem<DrivenClock>()) engine.GetSystem<DrivenClock>().ticks = SteadyNow();
}

void Advance(Engine& engine, double seconds) {
    // A clock that went back would give a frame a negative length.
    if (!(seconds >= 0) || !std::isfinite(seconds)) throw ArgumentOutOfRangeException("A frame clock only moves forward (got " + std::to_string(seconds) + " s).");
    DrivenClock* clock = engine.FindSystem<DrivenClock>();
    if (!clock) throw InvalidOperationException("The frame clock is not driven: call Drive first.");
    // Rounded to whole nanoseconds: 0.0166 s adds 16600000.
    clock->ticks += static_cast<int64_t>(std::llround(seconds * 1e9));
}

bool IsDriven(Engine& engine) { return engine.FindSystem<DrivenClock>() != nullptr; }

int64_t Now(Engine& engine) {
    const DrivenClock* clock = engine.FindSystem<DrivenClock>();
    return clock ? clock->ticks : SteadyNow();
}

}  // namespace Platform::FrameClock
