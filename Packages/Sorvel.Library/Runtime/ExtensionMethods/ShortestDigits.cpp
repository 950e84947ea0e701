/*
 * Turns a floating-point value into sign, digits and point position by printing its absolute value
 * in scientific form with std::to_chars and taking that text apart. Both entry points share one
 * template, so a float gets the shortest digits for float, not those of the wider double.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ShortestDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Sorvel::ShortestDigits {

namespace {

// Reads "d.dddde[+-]xx" as printed by to_chars in scientific form.
template <class F>
Decimal Of(F value) {
    Decimal result;
    result.negative = std::signbit(value);
    // The sign is read before this return, so negative zero keeps it.
    if (value == 0) return result;
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
    const size_t e = text.find('e');
    if (e == std::string_view::npos) return result;
    for (char c : text.substr(0, e)) {
        if (c != '.') result.digits.push_back(c);
    }
    while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
    int exponent = 0;
    // from_chars takes a minus sign but no plus, so a '+' is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Moving the point ahead of the first digit adds one: 1250 prints as 1.25e+03, giving digits
    // 125 and position 4.
    result.pointPosition = exponent + 1;
    return result;
}

}  // namespace

Decimal OfDouble(double value) { return Of(value); }
Decimal OfFloat(float value) { return Of(value); }

}  // namespace Sorvel::ShortestDigits
