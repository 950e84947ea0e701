/*
 * Passes one time to the parts of an analog face: the minute alone to the long hand, hour and
 * minute together to the short hand.
 */
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteRenderer.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockSpriteRenderer, ClockSpriteRenderer);

void ClockSpriteRenderer::Setup(const std::shared_ptr<Platform::Sprite>& sprite, int hour, int minute) {
    if (sprite) m_spriteRenderer->SetSprite(sprite);
    m_longHand->Setup(minute);
    m_shortHand->Setup(hour, minute);
}

}  // namespace MyProject
