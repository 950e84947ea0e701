#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace Platform {
class Sprite;
}

namespace MyProject::SelectColor2 {

// A picture a colour-name card is dropped on.
class ColorPanel final : public Sorvel::CacheableBehaviour {
public:
    // The picture with no label and no click action.
    void Setup(const std::shared_ptr<Platform::Sprite>& colorSprite);
    DropComponent* GetDropComponent() const { return m_dropComponent.Get(); }
    SpriteButtonWithCheckmark* SpriteButton() const { return m_spriteButton.Get(); }

private:
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButton;
    Platform::Ref<DropComponent> m_dropComponent;
    PLATFORM_FIELDS(ColorPanel, m_spriteButton, m_dropComponent)
};

}  // namespace MyProject::SelectColor2
