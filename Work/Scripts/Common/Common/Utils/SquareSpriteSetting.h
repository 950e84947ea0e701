#pragma once
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

// One square picture per block colour.
struct SquareSpriteSetting {
    Platform::AssetRef<Platform::Sprite> m_spriteRed;
    Platform::AssetRef<Platform::Sprite> m_spriteGreen;
    Platform::AssetRef<Platform::Sprite> m_spriteBlue;
    Platform::AssetRef<Platform::Sprite> m_spriteYellow;
    Platform::AssetRef<Platform::Sprite> m_spriteOrange;
    Platform::AssetRef<Platform::Sprite> m_spriteYellowGreen;
    Platform::AssetRef<Platform::Sprite> m_spriteAqua;
    Platform::AssetRef<Platform::Sprite> m_spritePurple;
    Platform::AssetRef<Platform::Sprite> m_spritePink;

    // NONE, BLACK, BROWN and GRAY have no square: ArgumentOutOfRangeException naming "colorType".
    Platform::Sprite* GetSprite(CommonSpriteColorType colorType) const { return RefOf(colorType).Get(); }
    const std::shared_ptr<Platform::Sprite>& GetSharedSprite(CommonSpriteColorType colorType) const { return RefOf(colorType).Shared(); }
    const Platform::AssetRef<Platform::Sprite>& RefOf(CommonSpriteColorType colorType) const;

    PLATFORM_RECORD(SquareSpriteSetting, m_spriteRed, m_spriteGreen, m_spriteBlue, m_spriteYellow, m_spriteOrange, m_spriteYellowGreen,
                    m_spriteAqua, m_spritePurple, m_spritePink)
};

// The sphere-face pictures, by index.
struct SphereFaceSpriteSetting {
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;

    // Outside the list: IndexOutOfRangeException.
    Platform::Sprite* GetSprite(int index) const;
    const std::shared_ptr<Platform::Sprite>& SharedSprite(int index) const;

    PLATFORM_RECORD(SphereFaceSpriteSetting, m_sprites)
};

// While set, the sequence-in tweens of the works do nothing. Nothing in the app sets it.
struct TweenSequenceInSetting final {
    TweenSequenceInSetting() = delete;
    static inline bool IsSkip = false;
};

}  // namespace MyProject
