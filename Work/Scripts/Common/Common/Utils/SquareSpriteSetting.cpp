#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

Platform::Sprite* SquareSpriteSetting::GetSprite(CommonSpriteColorType colorType) const {
    switch (colorType) {
        case CommonSpriteColorType::RED: return m_spriteRed.Get();
        case CommonSpriteColorType::GREEN: return m_spriteGreen.Get();
        case CommonSpriteColorType::BLUE: return m_spriteBlue.Get();
        case CommonSpriteColorType::YELLOW: return m_spriteYellow.Get();
        case CommonSpriteColorType::ORANGE: return m_spriteOrange.Get();
        case CommonSpriteColorType::YELLOW_GREEN: return m_spriteYellowGreen.Get();
        case CommonSpriteColorType::AQUA: return m_spriteAqua.Get();
        case CommonSpriteColorType::PURPLE: return m_spritePurple.Get();
        case CommonSpriteColorType::PINK: return m_spritePink.Get();
        default: throw Platform::ArgumentOutOfRangeException("colorType");
    }
}

Platform::Sprite* SphereFaceSpriteSetting::GetSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) throw Platform::IndexOutOfRangeException();
    return m_sprites[static_cast<size_t>(index)].Get();
}

}  // namespace MyProject
