#pragma once
#include <vector>
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"

namespace MyProject {

// A multiplication question with its offered answers.
class NormalParentalGateDialogData final : public IParentalGateDialogData {
public:
    // Factors drawn from [numberMin, numberMax) until their product reaches answerMin and is none of
    // askedAnswers; answerCount distinct answers from [answerMin, answerMax), the product among them
    // exactly once, in random order.
    NormalParentalGateDialogData(int answerCount, int numberMin, int numberMax, int answerMin, int answerMax,
                                 const std::vector<int>& askedAnswers = {});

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
