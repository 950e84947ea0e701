/*
 * Sets a digital clock made of UI nodes, giving the picture to the base node and the time to the
 * text; DoSetup unpacks a ClockMaster into the same call.
 */
#include "Work/Scripts/Common/Common/Component/ClockDigitalImage/ClockDigitalImage.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ClockAnalogImage/ClockAnalogImage.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigitalImage, ClockDigitalImage);

void ClockDigitalImage::Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute) {
    ClockImageSprite::Set(m_baseTransform.Get(), sprite);
    // The same DigitalText as in DigitalClockSpriteRenderer, so both clocks write a time alike.
    m_text->SetText(DigitalText(hour, minute));
}

void ClockDigitalImage::DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) {
    Setup(sprite, clockMaster.Hour(), clockMaster.Minute());
}

}  // namespace MyProject
