/*
 * Fills the layout node with one picture per unit of the first number, cloned from a source
 * button, and keeps the resulting list for the judging step and the closing effect.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract1/SpriteButtonLayout.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberSubtract {

PLATFORM_REGISTER_COMPONENT(SpriteButtonLayout, NumberSubtractSpriteButtonLayout);

void SpriteButtonLayout::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite) {
    m_spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), count, GetNode(), m_maxColumn, m_layoutSpacing, sprite);
}

}  // namespace MyProject::NumberSubtract
