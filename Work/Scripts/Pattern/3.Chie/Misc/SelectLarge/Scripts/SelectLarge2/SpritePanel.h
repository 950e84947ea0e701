#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class ChieSizeMaster;

namespace SelectLarge2 {

// One panel of the size screen: the picture at its size's scale, labelled with the size word.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ChieSizeMaster& sizeMaster, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, bool isPlaySe,
               std::function<void()> onClick);
    SpriteButtonWithCheckmark* Button() const { return m_spriteButton.Get(); }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButton;
    PLATFORM_FIELDS(SpritePanel, m_spriteButton)
};

}  // namespace SelectLarge2
}  // namespace MyProject
