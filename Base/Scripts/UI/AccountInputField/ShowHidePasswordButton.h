#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"

namespace Platform::UI {
class Image;
}

namespace MyProject {

class ButtonEvent;

// The eye button beside a password field.
class ShowHidePasswordButton final : public Sorvel::CacheableBehaviour {
public:
    void SetOnClick(std::function<void()> action);
    // The show picture while the password is shown, the hide picture while it is hidden.
    void Setup(bool isShow);
    void SetSprites(std::shared_ptr<Platform::Sprite> showSprite, std::shared_ptr<Platform::Sprite> hideSprite) {
        m_showSprite.Set("", std::move(showSprite));
        m_hideSprite.Set("", std::move(hideSprite));
    }
    Platform::UI::Image* Image();
    ButtonEvent* Button();

private:
    Platform::AssetRef<Platform::Sprite> m_showSprite;
    Platform::AssetRef<Platform::Sprite> m_hideSprite;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(ShowHidePasswordButton, m_showSprite, m_hideSprite)
};

}  // namespace MyProject
