/*
 * Turns a gate's offered numbers into button entries and wires each entry's three callbacks to its
 * button. Create decides in advance which number is the answer, so a button only reports its hold.
 */
#include "Base/Scripts/UI/ParentalGate/AnswerButton.h"
#include "Base/Scripts/UI/ParentalGate/IParentalGateDialog.h"
#include "Base/Scripts/UI/ParentalGate/LongPressGauge.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AnswerButton, AnswerButton);
PLATFORM_REGISTER_COMPONENT(AnswerButtonArray, AnswerButtonArray);

std::vector<AnswerButtonData> AnswerButtonData::Create(const IParentalGateDialogData& data, std::function<void(bool)> onLongPressed,
                                                       LongPressGauge* longPressGauge) {
    // The callbacks are kept by the buttons and may outlast the gauge, so they hold a Ref and
    // check it at each use.
    Platform::Ref<LongPressGauge> gauge(longPressGauge);
    std::vector<AnswerButtonData> list;
    for (int n : data.AnswerArray()) {
        // Offers 3, 7, 9 with answer 7 report false, true, false.
        const bool isAnswer = n == data.Answer();
        AnswerButtonData entry;
        entry.Number = n;
        // Captured by value, since the entry is used after Create has returned.
        entry.OnLongPressed = [onLongPressed, isAnswer] {
            if (onLongPressed) onLongPressed(isAnswer);
        };
        entry.OnLongPressing = [gauge](float seconds) {
            if (auto* g = gauge.Get()) g->SetFillAmount(seconds);
        };
        entry.OnCancelLongPress = [gauge] {
            if (auto* g = gauge.Get()) g->Clear();
        };
        list.push_back(std::move(entry));
    }
    return list;
}

void AnswerButton::SetupButton(ButtonEvent& button, const AnswerButtonData& data) {
    button.SetOnLongPressed(data.OnLongPressed);
    button.SetOnLongPressing(data.OnLongPressing);
    button.SetOnCancelLongPress(data.OnCancelLongPress);
}

}  // namespace MyProject
