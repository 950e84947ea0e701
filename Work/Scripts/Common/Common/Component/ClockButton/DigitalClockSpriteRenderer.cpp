/*
 * Shows a time as a face picture and a text, with DoSetup feeding the same Setup from a
 * ClockMaster.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockSpriteRenderer.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DigitalClockSpriteRenderer, DigitalClockSpriteRenderer);

void DigitalClockSpriteRenderer::Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute) {
    // Set without a check, unlike in ClockSpriteRenderer: a null sprite is passed on too.
    m_spriteRenderer->SetSprite(sprite);
    m_text->SetText(DigitalText(hour, minute));
}

void DigitalClockSpriteRenderer::DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) {
    Setup(sprite, clockMaster.Hour(), clockMaster.Minute());
}

}  // namespace MyProject
