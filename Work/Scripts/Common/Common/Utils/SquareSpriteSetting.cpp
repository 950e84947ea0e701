/*
 * Looks up sprites in two settings, one by colour through a switch and one by index through a
 * checked list. Both throw on a key they do not cover instead of returning null.
 */
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// Returns a reference to a field of this setting, so it is valid only as long as the setting
// itself.
const Platform::AssetRef<Platform::Sprite>& SquareSpriteSetting::RefOf(CommonSpriteColorType colorType) const {
    switch (colorType) {
        case CommonSpriteColorType::RED: return m_spriteRed;
        case CommonSpriteColorType::GREEN: return m_spriteGreen;
        case CommonSpriteColorType::BLUE: return m_spriteBlue;
        case CommonSpriteColorType::YELLOW: return m_spriteYellow;
        case CommonSpriteColorType::ORANGE: return m_spriteOrange;
        case CommonSpriteColorType::YELLOW_GREEN: return m_spriteYellowGreen;
        case CommonSpriteColorType::AQUA: return m_spriteAqua;
        case CommonSpriteColorType::PURPLE: return m_spritePurple;
        case CommonSpriteColorType::PINK: return m_spritePink;
        default: throw Platform::ArgumentOutOfRangeException("colorType");
    }
}

Platform::Sprite* SphereFaceSpriteSetting::GetSprite(int index) const { return SharedSprite(index).get(); }

const std::shared_ptr<Platform::Sprite>& SphereFaceSpriteSetting::SharedSprite(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) throw Platform::IndexOutOfRangeException();
    return m_sprites[static_cast<size_t>(index)].Shared();
}

}  // namespace MyProject
