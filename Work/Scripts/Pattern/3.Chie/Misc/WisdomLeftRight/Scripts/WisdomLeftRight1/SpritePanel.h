#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject::WisdomLeftRight1 {

// One of the two places, left or right: the picture without a name, shown only at the place it stands.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isShow, const std::shared_ptr<Platform::Sprite>& sprite);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButton;
    PLATFORM_FIELDS(SpritePanel, m_spriteButton)
};

}  // namespace MyProject::WisdomLeftRight1
