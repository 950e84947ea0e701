#pragma once
#include <memory>
#include <optional>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The picture of a work's type (letters, numbers, thinking).
class WorkTypeImage final : public Sorvel::CacheableBehaviour {
public:
    // ArgumentOutOfRangeException at once for a value outside the three types.
    void Setup(WorkType workType);
    template <class T>
    void Setup(const T& data) { Setup(data.WorkType()); }

private:
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::AssetRef<Platform::Sprite> m_spriteMoji;
    Platform::AssetRef<Platform::Sprite> m_spriteKazu;
    Platform::AssetRef<Platform::Sprite> m_spriteChie;
    std::optional<WorkType> m_workType;

public:
    PLATFORM_FIELDS(WorkTypeImage, m_image, m_spriteMoji, m_spriteKazu, m_spriteChie)
};

}  // namespace MyProject
