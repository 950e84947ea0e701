#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

// A picture per work type, indexed by the type's number.
struct WorkTypeIconSetting {
    std::vector<Platform::AssetRef<Platform::Sprite>> m_sprites;

    // IndexOutOfRangeException past the list.
    std::shared_ptr<Platform::Sprite> GetSprite(int index) const;
    std::shared_ptr<Platform::Sprite> GetSprite(WorkType workType) const { return GetSprite(static_cast<int>(workType)); }
    const std::vector<Platform::AssetRef<Platform::Sprite>>& Sprites() const { return m_sprites; }

    PLATFORM_RECORD(WorkTypeIconSetting, m_sprites)
};

}  // namespace MyProject
