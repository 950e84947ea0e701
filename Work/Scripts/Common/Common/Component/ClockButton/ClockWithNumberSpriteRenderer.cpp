/*
 * Splits one Setup call between the analog face, which takes picture and time, and the number
 * ring, which takes the numbers; Play reaches only the ring.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberSpriteRenderer.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockWithNumberSpriteRenderer, ClockWithNumberSpriteRenderer);

void ClockWithNumberSpriteRenderer::Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute, std::span<const int> numbers) {
    m_clockSpriteRenderer->Setup(sprite, hour, minute);
    m_clockNumbers->Setup(numbers);
}

void ClockWithNumberSpriteRenderer::Play(const ClockMaster& clockMaster) { m_clockNumbers->Play(clockMaster); }

void ClockWithNumberSpriteRenderer::DoSetup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockMaster& clockMaster) {
    // Picks the overload without numbers, so a clock set up from a ClockMaster gets the default
    // ring.
    Setup(sprite, clockMaster.Hour(), clockMaster.Minute());
}

}  // namespace MyProject
