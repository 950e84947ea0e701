#pragma once
#include <functional>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject::WisdomDrawSquare2 {

// One paint pot of the palette: its colour's picture, a check mark while chosen, a tap to choose it.
class ColorPalette final : public Sorvel::CacheableBehaviour {
public:
    // The picture is the entry of the colour type's numeric value; a colour without one shows none.
    void Setup(bool isSelected, CommonSpriteColorType colorType, std::function<void()> onClick);
    ButtonEvent* Button() const { return m_button.Get(); }
    bool IsSelected() const { return m_isSelected; }
    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SpriteRenderer> m_iconSpriteRenderer;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::AssetRef<Platform::Sprite>> m_iconSprites;
    PLATFORM_FIELDS(ColorPalette, m_button, m_iconSpriteRenderer, m_tweenCheckmark, m_iconSprites)

    bool m_isSelected = false;
};

}  // namespace MyProject::WisdomDrawSquare2
