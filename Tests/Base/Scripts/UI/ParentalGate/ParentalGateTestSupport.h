#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"

namespace MyProject::ParentalGateTest {

// The integers written in a text, in order ("12 × 9" -> 12, 9).
inline std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    int value = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') value = (value < 0 ? 0 : value * 10) + (c - '0');
        else if (value >= 0) {
            numbers.push_back(value);
            value = -1;
        }
    }
    if (value >= 0) numbers.push_back(value);
    return numbers;
}

}  // namespace MyProject::ParentalGateTest
