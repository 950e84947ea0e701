#pragma once
#include <cstdint>
#include <string>

// Shared printing of the integer helpers: the magnitude and sign are given apart so the most
// negative value prints correctly.
namespace Sorvel::NumberFormatting {

std::string ZeroFill(bool negative, uint64_t magnitude, int numberOfDigits);
std::string FixedPoint(bool negative, uint64_t magnitude, int numberOfDigits);
std::string WithGroupSeparators(bool negative, uint64_t magnitude);

}  // namespace Sorvel::NumberFormatting
