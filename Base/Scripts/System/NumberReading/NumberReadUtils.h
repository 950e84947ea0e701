#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {

// The hiragana reading of the numbers 1 to 100, as the number tests show it under a numeral.
class NumberReadUtils final {
public:
    NumberReadUtils() = delete;

    // ArgumentOutOfRangeException (parameter "self") outside 1 to 100.
    static const std::string& GetText(int n);
    // Every number read in order; fails at the first number out of range, before returning anything.
    static std::vector<std::string> GetText(std::span<const int> numbers);
};

}  // namespace MyProject
