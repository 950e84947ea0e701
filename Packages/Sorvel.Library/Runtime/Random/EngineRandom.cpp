#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <glm/gtc/quaternion.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"

namespace Sorvel::EngineRandom {

namespace {

RandomSource& State() {
    static RandomSource state(SequenceRandom::FreshSeed());
    return state;
}

// 24 bits spread over [0, 1] so that both ends can come out exactly.
float UnitInclusive() {
    constexpr double kTop = static_cast<double>((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(State().NextUInt32() >> 8) / kTop);
}

// [-1, 1], both ends included.
float Signed() { return UnitInclusive() * 2.0f - 1.0f; }

}  // namespace

void InitState(int seed) { State().Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }

float Value() { return UnitInclusive(); }

int Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive < maxExclusive) {
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<int64_t>(minInclusive) + State().Below(span));
    }
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) - State().Below(span));
}

float Range(float minInclusive, float maxInclusive) {
    const float t = UnitInclusive();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

glm::vec2 InsideUnitCircle() {
    // Rejection keeps the points evenly spread over the disc.
    for (;;) {
        const glm::vec2 p(Signed(), Signed());
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Signed(), Signed(), Signed());
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 OnUnitSphere() {
    // Uniform height and angle give an even spread over the surface.
    const float z = Signed();
    const float angle = UnitInclusive() * 2.0f * std::numbers::pi_v<float>;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::quat Rotation() {
    for (;;) {
        const float x = Signed(), y = Signed(), z = Signed(), w = Signed();
        const float lengthSquared = x * x + y * y + z * z + w * w;
        // No rejection of the cube's corners: cheap, and callers do not need an even spread.
        if (lengthSquared > 1e-6f) {
            const float inv = 1.0f / std::sqrt(lengthSquared);
            return glm::quat(w * inv, x * inv, y * inv, z * inv);
        }
    }
}

glm::quat RotationUniform() {
    // Three uniform numbers mapped onto the unit 4-sphere (Shoemake).
    const float u1 = UnitInclusive();
    const float u2 = UnitInclusive() * 2.0f * std::numbers::pi_v<float>;
    const float u3 = UnitInclusive() * 2.0f * std::numbers::pi_v<float>;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

}  // namespace Sorvel::EngineRandom
