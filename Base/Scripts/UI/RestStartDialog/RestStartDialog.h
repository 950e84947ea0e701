#pragma once
#include <memory>
#include "Base/Scripts/System/PlayerRestTimeChecker/IRestStartDialog.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
// The serialised fields need their component types complete.
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// Tells a child that the play time is used up and how long to rest. It is never closed: the title
// load that follows replaces the scene.
class RestStartDialog final : public Sorvel::CacheableBehaviour, public IRestStartDialog {
public:
    static constexpr const char* PICTURE_PATH = "rest_start_dialog/kyuukei";

    // Ends when the close button (or Back) is pressed; cancelled when the dialog is destroyed first.
    Platform::Task<void> OpenAsync(int restTimeMinutes) override;

    DialogAnimation* Animation() const { return m_dialogAnimation.Get(); }
    Platform::UI::Image* Image() const { return m_image.Get(); }
    TextIdComponent* MessageText() const { return m_messageText.Get(); }
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<TextIdComponent> m_messageText;
    Platform::Ref<ButtonEvent> m_closeButton;
    PLATFORM_FIELDS(RestStartDialog, m_dialogAnimation, m_image, m_messageText, m_closeButton)

    // Holds the picture for as long as the dialog lives.
    std::unique_ptr<ReusableAssetLoaderFromResources<Platform::Sprite>> m_spriteLoader;
};

}  // namespace MyProject
