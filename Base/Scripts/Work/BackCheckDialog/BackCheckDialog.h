#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject::WorkCommon {

// "Leave the work?" over a running work, with a spoken question: leave or stay. It only asks; the
// back button acts on the answer.
class BackCheckDialog final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* VOICE_FILE_NAME = "common/004_common.ogg";

    // true: the child leaves (the dialog stays on screen while the scene changes); false: the child
    // stays (the dialog closes). The Back key taps the leave button while it waits.
    Platform::Task<bool> OpenAsync();
    bool IsOpen() const { return m_isOpen; }
    ButtonEvent* OkButton() const { return m_okButton.Get(); }
    ButtonEvent* CancelButton() const { return m_cancelButton.Get(); }

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<ButtonEvent> m_okButton;
    Platform::Ref<ButtonEvent> m_cancelButton;

private:
    bool m_isOpen = false;
    PLATFORM_FIELDS(BackCheckDialog, m_dialogAnimation, m_okButton, m_cancelButton)
};

}  // namespace MyProject::WorkCommon
