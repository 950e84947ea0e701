#pragma once
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One picture that explains the work levels; closes on the backdrop, the close button or the Back key.
class WorkLevelDetailDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* PICTURE_PATH = "walk_through/wt2-2";

    // Ends once the dialog has closed again; nothing closes it before its picture has been loaded.
    Platform::Task<void> OpenAsync();
    bool IsWaiting() const { return m_isWaiting; }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<Platform::UI::Image> m_image;
    bool m_isWaiting = false;

public:
    PLATFORM_FIELDS(WorkLevelDetailDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_image)
};

}  // namespace MyProject
