/*
 * Fills a digital clock button; the ClockMaster overload unpacks its text, hour and minute and
 * calls the explicit one, so the parts are touched in one place.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DigitalClockButton, DigitalClockButton);

void DigitalClockButton::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster, std::function<void()> onClick) {
    Setup(sprite, clockMaster.FullWidthText(), clockMaster.Hour(), clockMaster.Minute(), std::move(onClick));
}

void DigitalClockButton::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const std::string& text, int hour, int minute,
                               std::function<void()> onClick) {
    // The label is optional: without one, the face and the click are still set.
    if (auto* name = m_nameText.Get()) name->SetText(text);
    m_spriteRenderer->Setup(sprite, hour, minute);
    m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject
