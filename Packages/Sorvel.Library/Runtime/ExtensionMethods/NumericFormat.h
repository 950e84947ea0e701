#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Number formats of composite formatting ("{0:000}", "{0:#,##0}", "D3", "F2", "x6"), in the
// app's culture (group separator ",", decimal point "."). Standard formats are one letter and an
// optional precision (C, D, E, F, G, N, P, R, X, upper or lower case); anything else is a custom
// format of 0 # . , % ‰ E0 'literal' \escape and up to three ;-sections (positive, negative, zero).
// An unknown standard letter, or D and X on a non-integer, throws FormatException. Midpoints round
// away from zero; floating point starts from its shortest round-trip digits.
namespace Sorvel::NumericFormat {

// bits is the width of the value's type; the hexadecimal form of a negative value uses it.
std::string FormatSigned(int64_t value, int bits, std::string_view format);
std::string FormatUnsigned(uint64_t value, int bits, std::string_view format);
std::string FormatDouble(double value, std::string_view format);
std::string FormatFloat(float value, std::string_view format);

}  // namespace Sorvel::NumericFormat
