/*
 * Registers the hard gate's key and key array, and makes a digit key answer a plain click instead
 * of a long press.
 */
#include "Base/Scripts/UI/ParentalGate/Hard/HardAnswerButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::HardParentalGate {

PLATFORM_REGISTER_COMPONENT(AnswerButton, HardAnswerButton);
PLATFORM_REGISTER_COMPONENT(AnswerButtonArray, HardAnswerButtonArray);

void AnswerButton::SetupButton(ButtonEvent& button, const AnswerButtonData& data) { button.SetOnClick(data.OnClick); }

}  // namespace MyProject::HardParentalGate
