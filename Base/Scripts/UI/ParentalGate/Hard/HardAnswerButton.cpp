#include "Base/Scripts/UI/ParentalGate/Hard/HardAnswerButton.h"
#include <string>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::HardParentalGate {

PLATFORM_REGISTER_COMPONENT(AnswerButton, HardAnswerButton);
PLATFORM_REGISTER_COMPONENT(AnswerButtonArray, HardAnswerButtonArray);

void AnswerButton::Setup(const AnswerButtonData& data) {
    if (auto* text = m_numberText.Get()) text->SetText(std::to_string(data.Number));
    if (auto* button = m_buttonEvent.Get()) button->SetOnClick(data.OnClick);
}

void AnswerButton::ClearButtonEvent() {
    if (auto* button = m_buttonEvent.Get()) button->ClearEvent();
}

void AnswerButtonArray::ClearButtonEvent() {
    if (const auto* elements = Elements())
        for (const auto& element : *elements)
            if (auto* e = element.Get()) e->ClearButtonEvent();
}

}  // namespace MyProject::HardParentalGate
