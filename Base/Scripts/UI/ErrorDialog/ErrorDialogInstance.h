#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// The one live error dialog under the global instance, reused for every report. Only its close
// button answers it: no backdrop action, no Back-key handler.
class ErrorDialogInstance final : public Sorvel::CacheableBehaviour {
public:
    // The message is rich text.
    Platform::Task<void> OpenAsync(std::string message);
    // Ends at the close button's click and leaves the dialog shown (the app quits next).
    Platform::Task<void> OpenWithoutCloseAsync(std::string message);

    DialogAnimation* Animation() const { return m_dialogAnimation.Get(); }
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }
    Platform::Text* MessageText() const { return m_messageText.Get(); }

private:
    Platform::Task<void> ShowAndWaitAsync(const std::string& message);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<Platform::Text> m_messageText;
    Platform::Ref<ButtonEvent> m_closeButton;
    PLATFORM_FIELDS(ErrorDialogInstance, m_dialogAnimation, m_messageText, m_closeButton)
};

}  // namespace MyProject
