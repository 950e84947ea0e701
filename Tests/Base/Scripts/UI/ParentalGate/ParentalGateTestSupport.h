#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ParentalGate/AnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/ExaminationText.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Platform/Text/Text.h"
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

// The gate's number button whose number is (or, with right false, is not) the product it asks for.
inline Platform::Node* AnswerButton(const NormalParentalGateDialog& gate, bool right) {
    const auto numbers = NumbersIn(gate.Examination()->GetNode()->GetComponent<Platform::Text>()->text());
    const int product = numbers.at(0) * numbers.at(1);
    for (const auto& ref : *gate.AnswerButtons()->Elements())
        if ((std::stoi(ref->NumberText()->text()) == product) == right) return ref->GetNode();
    return nullptr;
}

}  // namespace MyProject::ParentalGateTest
