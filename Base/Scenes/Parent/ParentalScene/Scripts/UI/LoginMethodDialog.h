#pragma once
#include <memory>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Common/ImageSpriteLoad.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// A picture that shows the parent how to log in to the account on another device. The picture is
// loaded on every opening and let go on close.
class LoginMethodDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* PICTURE_PATH = "login_method_dialog/login_method_dialog";

    // Completes once the dialog is closed and hidden.
    Platform::Task<void> OpenAsync();
    // The extra button is for one platform only.
    static Platform::EngineLocal<bool> IsAndroid;

protected:
    void OnDestroy() override;

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<ButtonEvent> m_androidButton;
    Platform::Ref<DialogParent> m_dialogParent;
    std::unique_ptr<SpriteLoader> m_loader;

public:
    PLATFORM_FIELDS(LoginMethodDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_image, m_androidButton, m_dialogParent)
};

}  // namespace MyProject
