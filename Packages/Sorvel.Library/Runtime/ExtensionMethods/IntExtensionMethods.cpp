#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"

#include <cstdint>
#include <numeric>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumberFormatting.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::IntExtensionMethods {

namespace {
uint64_t Magnitude(int value) { return value < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(value)) : static_cast<uint64_t>(value); }
}  // namespace

int GetDigits(int num) {
    // Counted on integers: a floating logarithm is needless here and a negative input would
    // make it NaN.
    uint64_t magnitude = Magnitude(num);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

std::vector<int> GetIndexes(int count) {
    if (count < 0) throw Platform::ArgumentOutOfRangeException("count");
    std::vector<int> result(static_cast<size_t>(count));
    std::iota(result.begin(), result.end(), 0);
    return result;
}

std::vector<int> Range(int count) { return GetIndexes(count); }

std::string ZeroFill(int value, int numberOfDigits) { return NumberFormatting::ZeroFill(value < 0, Magnitude(value), numberOfDigits); }
std::string FixedPoint(int value, int numberOfDigits) {
    return NumberFormatting::FixedPoint(value < 0, Magnitude(value), numberOfDigits);
}
std::string FormatWithComma(int value) { return NumberFormatting::WithGroupSeparators(value < 0, Magnitude(value)); }

int Repeat(int self, int value, int max) {
    if (max == 0) return self;
    // The sum wraps in 32 bits like the rest of the app's integer arithmetic.
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(self) + static_cast<uint32_t>(value) + static_cast<uint32_t>(max));
    if (max == -1) return 0;  // INT_MIN % -1 would trap
    return sum % max;
}

}  // namespace Sorvel::IntExtensionMethods
