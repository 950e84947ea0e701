/*
 * Holds the two kinds of panel a line can join and the data that fills them. Each Setup takes its
 * data object and a tap callback; the controller later reads the number back to judge a line and
 * calls Play to reveal the marked name. Setup must come first, as Play only switches which text
 * node is active.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumber2Panels.h"
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::HiddenNumber::HiddenNumber2 {

PLATFORM_REGISTER_COMPONENT(NamePanel, HiddenNumberNamePanel);
PLATFORM_REGISTER_COMPONENT(NumberPanel, HiddenNumberNumberPanel);

NamePanelData::NamePanelData(const CommonSpriteMaster& picture, std::string correctName)
    : m_defaultName(picture.Name()), m_correctName(std::move(correctName)), m_voiceFileName(picture.VoiceFileName()) {}

NumberPanelData::NumberPanelData(int number) : m_number(number), m_text(std::to_string(number)), m_voiceFileName(VoiceUtils::GetVoiceFileName(number)) {}

void NamePanel::Setup(const NamePanelData& data, std::function<void()> onClick) {
    m_defaultNameText->SetText(data.DefaultName());
    m_correctNameText->SetText(data.CorrectName());
    // Set explicitly, so a repeated Setup also undoes an earlier Play.
    m_defaultNameText->GetNode()->SetActive(true);
    m_correctNameText->GetNode()->SetActive(false);
    // The button is optional; both texts are required.
    if (m_button) m_button->SetOnClick(std::move(onClick));
}

void NamePanel::Play() {
    m_defaultNameText->GetNode()->SetActive(false);
    m_correctNameText->GetNode()->SetActive(true);
}

void NumberPanel::Setup(const NumberPanelData& data, std::function<void()> onClick) {
    // Kept here for Number(), besides being passed to the button.
    m_number = data.Number();
    m_numberButton->Setup(data.Number(), std::move(onClick));
}

}  // namespace MyProject::HiddenNumber::HiddenNumber2
