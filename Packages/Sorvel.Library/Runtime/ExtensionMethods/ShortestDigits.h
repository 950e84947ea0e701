#pragma once
#include <string>

// The decimal digits of a floating-point value as the number formats work on them: the shortest
// digits that read back to the same value (no leading or trailing zeros) and the position of the
// decimal point: value = 0.d1d2d3... x 10^pointPosition.
namespace Sorvel::ShortestDigits {

struct Decimal {
    std::string digits;  // empty for zero
    int pointPosition = 0;
    bool negative = false;
};

// Finite values only.
Decimal OfDouble(double value);
Decimal OfFloat(float value);

}  // namespace Sorvel::ShortestDigits
