#pragma once
#include <memory>
#include <span>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

class JankenTypeMaster;

// The pictures of the three hands.
struct JankenSpriteSetting {
    Platform::AssetRef<Platform::Sprite> m_gu;
    Platform::AssetRef<Platform::Sprite> m_choki;
    Platform::AssetRef<Platform::Sprite> m_pa;

    // NONE (or any other value): ArgumentOutOfRangeException naming "jankenType".
    const std::shared_ptr<Platform::Sprite>& GetSprite(JankenType jankenType) const;
    const std::shared_ptr<Platform::Sprite>& GetSprite(const JankenTypeMaster& row) const;

    PLATFORM_RECORD(JankenSpriteSetting, m_gu, m_choki, m_pa)
};

namespace JankenTypeMasterExtensionMethods {
// One picture per row, in row order.
std::vector<std::shared_ptr<Platform::Sprite>> GetSprites(std::span<const JankenTypeMaster* const> rows, const JankenSpriteSetting& setting);
}  // namespace JankenTypeMasterExtensionMethods

}  // namespace MyProject
