#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ParentalGate/NumberKeyButtonBase.h"

namespace MyProject {

class IParentalGateDialogData;
class LongPressGauge;

// One offered answer of a long-press gate.
struct AnswerButtonData {
    int Number = 0;
    std::function<void()> OnLongPressed;
    // Seconds held so far.
    std::function<void(float)> OnLongPressing;
    std::function<void()> OnCancelLongPress;

    // One entry per offered answer, in order; a full hold reports whether its number is the answer,
    // and the shared gauge follows the hold.
    static std::vector<AnswerButtonData> Create(const IParentalGateDialogData& parentalGateDialogData,
                                                std::function<void(bool)> onLongPressed, LongPressGauge* longPressGauge);
};

class AnswerButton final : public NumberKeyButtonBase<AnswerButtonData> {
protected:
    void SetupButton(ButtonEvent& button, const AnswerButtonData& data) override;
};

class AnswerButtonArray final : public NumberKeyButtonArrayBase<AnswerButton, AnswerButtonData> {};

}  // namespace MyProject
