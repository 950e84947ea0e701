#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Integer helpers: parity, digit counts, index lists, repetition, fixed-width printing and
// wrapped steps.
namespace Sorvel::IntExtensionMethods {

// Negative values included.
inline bool IsEven(int self) { return self % 2 == 0; }
inline bool IsOdd(int self) { return self % 2 != 0; }
// More than one (plural), not a divisibility test.
inline bool IsMultiple(int self) { return self > 1; }
// The most negative value maps to itself.
inline int Abs(int self) { return self < 0 ? static_cast<int>(0u - static_cast<uint32_t>(self)) : self; }

// Decimal digits: 1 for 0; a negative value counts the digits of its magnitude.
int GetDigits(int num);

// 0, 1, ..., count - 1; a negative count throws ArgumentOutOfRangeException.
std::vector<int> GetIndexes(int count);
std::vector<int> Range(int count);

template <class Callback>
void Times(int count, Callback callback) {
    for (int i = 0; i < count; ++i) {
        if constexpr (requires { callback(i); }) callback(i);
        else callback();
    }
}

// The indexed form passes count - 1 down to 0.
template <class Callback>
void TimesReverse(int count, Callback callback) {
    for (int i = count - 1; i >= 0; --i) {
        if constexpr (requires { callback(i); }) callback(i);
        else callback();
    }
}

// At least numberOfDigits digits, zero-padded, the sign before them ("-007").
std::string ZeroFill(int value, int numberOfDigits);
// Exactly numberOfDigits decimals ("5.00").
std::string FixedPoint(int value, int numberOfDigits);
// Digits grouped by three with commas ("12,345").
std::string FormatWithComma(int value);

// A step turned into a wrapped index: (self + value + max) remainder max, the remainder taking
// the dividend's sign; max 0 gives self.
int Repeat(int self, int value, int max);

}  // namespace Sorvel::IntExtensionMethods
