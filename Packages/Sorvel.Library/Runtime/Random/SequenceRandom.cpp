/*
 * Builds a 64-bit seed from the platform's random device and the steady clock, and holds the
 * throwing paths that the inline Next overloads take for bad bounds.
 */
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"

#include <chrono>
#include <random>
#include "Platform/Core/Exceptions.h"

namespace Sorvel {

void SequenceRandom::ThrowNegativeBound() {
    throw Platform::ArgumentOutOfRangeException("'maxValue' must be greater than or equal to 0.");
}

void SequenceRandom::ThrowCrossedBounds() {
    throw Platform::ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.");
}

uint64_t SequenceRandom::FreshSeed() {
    std::random_device device;
    const uint64_t high = device();
    const uint64_t low = device();
    // Mixed with the clock in case the device is deterministic on some platform.
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Each draw supplies 32 bits, so the first is widened before the shift into the upper half.
    return ((high << 32) | low) ^ (now * 0x9E3779B97F4A7C15ull);
}

}  // namespace Sorvel
