#pragma once
#include <cstdint>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"

namespace Sorvel {

// The generator behind every shuffle and random pick of the sequence helpers. One instance lives
// for the process (EnumerableExtensionMethods::Random()); it starts from an unpredictable seed.
class SequenceRandom {
public:
    explicit SequenceRandom(uint64_t seed) : m_source(seed) {}

    // 0 <= k < maxExclusive; 0 for 0; a negative bound throws ArgumentOutOfRangeException.
    int Next(int maxExclusive) {
        if (maxExclusive < 0) ThrowNegativeBound();
        return static_cast<int>(m_source.Below(static_cast<uint32_t>(maxExclusive)));
    }
    // minInclusive <= k < maxExclusive; minInclusive when equal; min above max throws
    // ArgumentOutOfRangeException.
    int Next(int minInclusive, int maxExclusive) {
        if (minInclusive > maxExclusive) ThrowCrossedBounds();
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<int64_t>(minInclusive) + m_source.Below(span));
    }

    // Lets tests and replays fix the draws; the app itself never reseeds.
    void SetSeed(uint64_t seed) { m_source.Seed(seed); }

    // A seed from the platform's unpredictable source.
    static uint64_t FreshSeed();

private:
    [[noreturn]] static void ThrowNegativeBound();
    [[noreturn]] static void ThrowCrossedBounds();
    RandomSource m_source;
};

}  // namespace Sorvel
