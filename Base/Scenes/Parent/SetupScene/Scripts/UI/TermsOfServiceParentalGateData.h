#pragma once
#include <vector>
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"

namespace MyProject {

// The terms' question: a product of two factors from 2 to 9, and five different answers from 1 to 9
// with the product among them.
class TermsOfServiceParentalGateData final : public IParentalGateDialogData {
public:
    TermsOfServiceParentalGateData();

    int Number1() const override { return m_number1; }
    int Number2() const override { return m_number2; }
    int Answer() const override { return m_answer; }
    const std::vector<int>& AnswerArray() const override { return m_answerArray; }

private:
    int m_number1 = 0;
    int m_number2 = 0;
    int m_answer = 0;
    std::vector<int> m_answerArray;
};

}  // namespace MyProject
