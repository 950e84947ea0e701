/*
 * Fills the three kinds of line-end panel by handing a time, and for the clocks a face sprite, to
 * the widget each one holds. The analog panel also stores its time, because Play takes no argument
 * and reads the stored one, so Setup has to run before Play.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockPanelCore/ClockPanels.h"

#include <utility>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog4Core::ClockPanel, ClockAnalog4CoreClockPanel);
PLATFORM_REGISTER_COMPONENT(TextClockPanel, TextClockPanel);
PLATFORM_REGISTER_COMPONENT(DigitalClockPanel, DigitalClockPanel);

void ClockAnalog4Core::ClockPanel::Setup(const std::shared_ptr<Platform::Sprite>& face, ClockTime time, std::function<void()> onClick) {
    m_clockMaster = std::move(time);
    // Reads the member, not the parameter, which the move above has left empty.
    m_clockButton->Setup(face, *m_clockMaster, std::move(onClick));
}

void ClockAnalog4Core::ClockPanel::Play() { m_clockButton->Play(*m_clockMaster); }

void TextClockPanel::Setup(const ClockTime& time, std::function<void()> onClick) {
    m_nameText->SetText(time->Text());
    // The button reference may be empty; the label is still set and the callback is then dropped.
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

void TextClockPanel::SetFontSize(float size) { m_nameText->SetFontSize(size); }

void DigitalClockPanel::Setup(const std::shared_ptr<Platform::Sprite>& face, const ClockTime& time, std::function<void()> onClick) {
    m_digitalClockButton->Setup(face, *time, std::move(onClick));
}

}  // namespace MyProject
