#pragma once
#include <functional>
#include "Base/Scripts/UI/ParentalGate/NumberKeyButtonBase.h"

// The hard gate's digit keys; they share their names with the long-press answers, not their kind.
namespace MyProject::HardParentalGate {

struct AnswerButtonData {
    int Number = 0;
    std::function<void()> OnClick;
};

class AnswerButton final : public NumberKeyButtonBase<AnswerButtonData> {
protected:
    void SetupButton(ButtonEvent& button, const AnswerButtonData& data) override;
};

class AnswerButtonArray final : public NumberKeyButtonArrayBase<AnswerButton, AnswerButtonData> {};

}  // namespace MyProject::HardParentalGate
