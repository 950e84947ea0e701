#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"

// Thin forwards to the engine-style random state (EngineRandom); never touches the sequence
// generator of the shuffles and picks.
namespace Sorvel::RandomUtils {

inline glm::vec2 InsideUnitCircle() { return EngineRandom::InsideUnitCircle(); }
inline glm::vec3 InsideUnitSphere() { return EngineRandom::InsideUnitSphere(); }
inline glm::vec3 OnUnitSphere() { return EngineRandom::OnUnitSphere(); }
inline glm::quat Rotation() { return EngineRandom::Rotation(); }
inline glm::quat RotationUniform() { return EngineRandom::RotationUniform(); }

// 0 to 1, both ends included.
inline float Between0And1() { return EngineRandom::Value(); }
// 0 to 360, both ends included.
inline float Between0And360() { return EngineRandom::Value() * 360.0f; }
inline bool FalseOrTrue() { return EngineRandom::Range(0, 2) == 0; }
inline uint8_t Value0Or1() { return EngineRandom::Range(0, 2) == 0 ? 1 : 0; }

inline void InitState(int seed) { EngineRandom::InitState(seed); }

// 0 included, max excluded (0 for 0).
inline int Range(int max) { return EngineRandom::Range(0, max); }
// min included, max excluded; min when equal.
inline int Range(int min, int max) { return EngineRandom::Range(min, max); }
// Both ends included.
inline float Range(float min, float max) { return EngineRandom::Range(min, max); }

// The 32-bit draw on the bounds widened to 32 bits, narrowed back.
inline uint8_t RangeByte(uint8_t max) { return static_cast<uint8_t>(Range(0, max)); }
inline uint8_t RangeByte(uint8_t min, uint8_t max) { return static_cast<uint8_t>(Range(min, max)); }
inline int16_t RangeShort(int16_t max) { return static_cast<int16_t>(Range(0, max)); }
inline int16_t RangeShort(int16_t min, int16_t max) { return static_cast<int16_t>(Range(min, max)); }
inline uint16_t RangeUshort(uint16_t max) { return static_cast<uint16_t>(Range(0, max)); }
inline uint16_t RangeUshort(uint16_t min, uint16_t max) { return static_cast<uint16_t>(Range(min, max)); }

// The wider forms draw in 32 bits: the bounds must lie in the signed 32-bit range
// (0 to 2147483647 for the unsigned forms); their low 32 bits are what is used.
inline uint32_t RangeUint(uint32_t max) { return static_cast<uint32_t>(Range(0, static_cast<int32_t>(max))); }
inline uint32_t RangeUint(uint32_t min, uint32_t max) {
    return static_cast<uint32_t>(Range(static_cast<int32_t>(min), static_cast<int32_t>(max)));
}
inline int64_t RangeLong(int64_t max) { return Range(0, static_cast<int32_t>(static_cast<uint32_t>(max))); }
inline int64_t RangeLong(int64_t min, int64_t max) {
    return Range(static_cast<int32_t>(static_cast<uint32_t>(min)), static_cast<int32_t>(static_cast<uint32_t>(max)));
}
inline uint64_t RangeUlong(uint64_t max) {
    return static_cast<uint64_t>(static_cast<int64_t>(Range(0, static_cast<int32_t>(static_cast<uint32_t>(max)))));
}
inline uint64_t RangeUlong(uint64_t min, uint64_t max) {
    return static_cast<uint64_t>(static_cast<int64_t>(
        Range(static_cast<int32_t>(static_cast<uint32_t>(min)), static_cast<int32_t>(static_cast<uint32_t>(max)))));
}

// values[draw from 0 up to the count]; an empty collection throws IndexOutOfRangeException.
template <class List>
auto RandomAt(const List& values) -> std::remove_cvref_t<decltype(values[0])> {
    const auto count = static_cast<int>(std::size(values));
    const int index = Range(0, count);
    if (index >= count) throw Platform::IndexOutOfRangeException();
    return values[static_cast<size_t>(index)];
}

}  // namespace Sorvel::RandomUtils
