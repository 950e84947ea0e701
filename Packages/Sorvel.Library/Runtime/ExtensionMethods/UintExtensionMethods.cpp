#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UintExtensionMethods.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumberFormatting.h"

namespace Sorvel::UintExtensionMethods {

std::string ZeroFill(uint32_t value, int numberOfDigits) { return NumberFormatting::ZeroFill(false, value, numberOfDigits); }
std::string FixedPoint(uint32_t value, int numberOfDigits) { return NumberFormatting::FixedPoint(false, value, numberOfDigits); }
std::string FormatWithComma(uint32_t value) { return NumberFormatting::WithGroupSeparators(false, value); }

uint32_t Repeat(uint32_t self, uint32_t value, uint32_t max) {
    if (max == 0) return self;
    return (self + value + max) % max;
}

}  // namespace Sorvel::UintExtensionMethods
