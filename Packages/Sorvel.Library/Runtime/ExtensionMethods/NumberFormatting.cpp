#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumberFormatting.h"

#include <algorithm>

namespace Sorvel::NumberFormatting {

std::string ZeroFill(bool negative, uint64_t magnitude, int numberOfDigits) {
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < numberOfDigits) digits.insert(0, static_cast<size_t>(numberOfDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FixedPoint(bool negative, uint64_t magnitude, int numberOfDigits) {
    std::string text = std::to_string(magnitude);
    if (numberOfDigits > 0) text += "." + std::string(static_cast<size_t>(numberOfDigits), '0');
    return negative ? "-" + text : text;
}

std::string WithGroupSeparators(bool negative, uint64_t magnitude) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

}  // namespace Sorvel::NumberFormatting
