/*
 * Declares the component that shows one question and gives its answer as a bool. OpenAsync and
 * Open both start with Show and differ in who closes: the first closes the dialog itself after the
 * answer, the second leaves that to the holder of the handle. Neither destroys the node.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class YesNoDialogHandle;

// Root of the yes/no template: a question and two answers. The backdrop and the Back key answer no.
class YesNoDialogInstance final : public Sorvel::CacheableBehaviour {
public:
    // The answer arrives when the closing animation has ended, not at the tap. If the dialog is
    // destroyed before it is answered, the task is cancelled.
    Platform::Task<bool> OpenAsync(std::string message);
    std::shared_ptr<YesNoDialogHandle> Open(std::string message);
    Platform::Task<void> CloseAsync();

    DialogAnimation* Animation() const { return m_dialogAnimation.Get(); }
    ButtonEvent* YesButton() const { return m_yesButton.Get(); }
    ButtonEvent* NoButton() const { return m_noButton.Get(); }
    DialogFade* Fade() const { return m_dialogFade.Get(); }
    Platform::Text* MessageText() const { return m_messageText.Get(); }

private:
    // Returns the source and not just its task, because Open passes it on to the handle.
    Platform::TaskCompletionSource<bool> Show(const std::string& message);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    // The text and the backdrop may be unset; the animation and both buttons are required by Show.
    Platform::Ref<Platform::Text> m_messageText;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<ButtonEvent> m_yesButton;
    Platform::Ref<ButtonEvent> m_noButton;
    PLATFORM_FIELDS(YesNoDialogInstance, m_dialogAnimation, m_messageText, m_dialogFade, m_yesButton, m_noButton)
};

}  // namespace MyProject
