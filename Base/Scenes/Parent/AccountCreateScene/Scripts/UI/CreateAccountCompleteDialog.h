#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Tells the parent where the verification mail went and can send it again. It is never closed: the
// scene change that follows takes it down.
class CreateAccountCompleteDialog final : public Sorvel::CacheableBehaviour {
public:
    // Ends when the parent finishes the dialog (OK, close, backdrop or Back).
    Platform::Task<void> OpenAsync(std::string mailAddress);

    ButtonEvent* SendButton() const { return m_sendButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<TextIdComponent> m_messageText;
    Platform::Ref<ButtonEvent> m_sendButton;
    Platform::Ref<ButtonEvent> m_okButton;
    Platform::Ref<DialogParent> m_dialogParent;

public:
    PLATFORM_FIELDS(CreateAccountCompleteDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_messageText, m_sendButton, m_okButton,
                    m_dialogParent)
};

}  // namespace MyProject
