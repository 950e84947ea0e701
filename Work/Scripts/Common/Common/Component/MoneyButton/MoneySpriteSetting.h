#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

class MoneyMaster;
enum class MoneyType : int;

// One picture per kind of money, by the kind's value (D_1 = 0 up to D_10000 = 8).
struct MoneySpriteSetting {
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;

    // IndexOutOfRangeException for a kind the setting has no picture for.
    Platform::Sprite* GetSprite(MoneyType moneyType) const;
    Platform::Sprite* GetSprite(const MoneyMaster& moneyMaster) const;
    const std::shared_ptr<Platform::Sprite>& SharedSprite(MoneyType moneyType) const;
    std::vector<Platform::Sprite*> GetSprites(const std::vector<const MoneyMaster*>& moneyMasters) const;

    PLATFORM_RECORD(MoneySpriteSetting, m_sprites)
};

}  // namespace MyProject
