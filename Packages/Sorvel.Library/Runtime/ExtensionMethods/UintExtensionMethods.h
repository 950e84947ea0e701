#pragma once
#include <cstdint>
#include <string>

namespace Sorvel::UintExtensionMethods {

inline bool IsEven(uint32_t self) { return (self & 1u) == 0; }
inline bool IsOdd(uint32_t self) { return (self & 1u) != 0; }

template <class Callback>
void Times(uint32_t count, Callback callback) {
    for (uint32_t i = 0; i < count; ++i) {
        if constexpr (requires { callback(i); }) callback(i);
        else callback();
    }
}

std::string ZeroFill(uint32_t value, int numberOfDigits);
std::string FixedPoint(uint32_t value, int numberOfDigits);
std::string FormatWithComma(uint32_t value);

// (self + value + max) modulo 2^32, then remainder max; max 0 gives self.
uint32_t Repeat(uint32_t self, uint32_t value, uint32_t max);

}  // namespace Sorvel::UintExtensionMethods
