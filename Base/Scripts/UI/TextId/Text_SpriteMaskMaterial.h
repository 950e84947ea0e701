#pragma once
#include "Base/Scripts/UI/Common/TextComponentCache.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"

namespace MyProject {

// Gives a text the font material that draws inside picture masks, keeping an outlined look.
class Text_SpriteMaskMaterial final : public Sorvel::CacheableBehaviour {
protected:
    void Awake() override;

private:
    Platform::AssetRef<Platform::Material> m_default;
    Platform::AssetRef<Platform::Material> m_outline;
    TextComponentCache m_textCache;

public:
    PLATFORM_FIELDS(Text_SpriteMaskMaterial, m_default, m_outline)
};

}  // namespace MyProject
