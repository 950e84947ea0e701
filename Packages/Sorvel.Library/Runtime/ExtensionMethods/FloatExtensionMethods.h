#pragma once
#include <cmath>
#include <glm/vec2.hpp>

namespace Sorvel::FloatExtensionMethods {

inline bool SafeEquals(float self, float obj, float threshold) { return std::fabs(self - obj) <= threshold; }
inline bool SafeEquals(float self, float obj) { return SafeEquals(self, obj, 0.00001f); }

// Finite: neither NaN nor an infinity.
inline bool IsValidated(float self) { return std::isfinite(self); }
inline float GetOrDefault(float self, float defaultValue) { return std::isfinite(self) ? self : defaultValue; }
inline float GetOrDefault(float self) { return GetOrDefault(self, 0.0f); }

// |round(value) - value| <= tolerance in double precision, ties rounded to even.
inline bool IsApproximatelyInteger(float value, float tolerance) {
    const double v = value;
    return std::fabs(std::nearbyint(v) - v) <= static_cast<double>(tolerance);
}

inline glm::vec2 ToVector2(float self) { return {self, self}; }

}  // namespace Sorvel::FloatExtensionMethods
