#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"

namespace MyProject {

class CloseDialogHandle;

// Root of the close-dialog templates: a message and one close button.
class CloseDialogInstance final : public Sorvel::CacheableBehaviour {
public:
    // Shows the message, waits for the close button, the backdrop or the Back key, then closes.
    // isRuby asks for reading aids; templates without a reading-aid text show the plain message.
    Platform::Task<void> OpenAsync(std::string message, bool isRuby);
    // Opens without waiting and without closing: the handle closes it later.
    std::shared_ptr<CloseDialogHandle> Open(std::string message);
    Platform::Task<void> CloseAsync();

    DialogAnimation* Animation() const { return m_dialogAnimation.Get(); }
    ButtonEvent* CloseButton() const { return m_closeButton.Get(); }
    DialogFade* Fade() const { return m_dialogFade.Get(); }
    Platform::Text* MessageText() const { return m_messageText.Get(); }

private:
    Platform::TaskCompletionSource<void> Show(const std::string& message, bool isRuby);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<Text_TextRuby> m_messageTextRuby;
    Platform::Ref<Platform::Text> m_messageText;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<ButtonEvent> m_closeButton;
    PLATFORM_FIELDS(CloseDialogInstance, m_dialogAnimation, m_messageTextRuby, m_messageText, m_dialogFade, m_closeButton)
};

}  // namespace MyProject
