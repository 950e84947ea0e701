#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// Tells a resting child on the title that it is rest time; opened by the child's button or the resting
// background, closed by its button or Back.
class RestTimeDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* PICTURE_PATH = "rest_start_dialog/kyuukei";
    static constexpr const char* VOICE_PATH = "common/006_common.ogg";

    // Ends once the dialog has closed; each opening loads the picture anew.
    Platform::Task<void> OpenAsync();
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }
    Platform::UI::Image* Image() const { return m_image.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<ButtonEvent> m_closeButton;

public:
    PLATFORM_FIELDS(RestTimeDialog, m_dialogAnimation, m_image, m_closeButton)
};

}  // namespace MyProject
