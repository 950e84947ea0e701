#pragma once
#include <string>
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Asks for the password that confirms deleting the account. It opens afresh, with an empty field, on
// every attempt.
class DeleteAccountCheckDialog final : public Sorvel::CacheableBehaviour {
public:
    struct Answer {
        bool isDelete = false;
        std::string password;
    };
    // (false, "") on cancel, (true, the password) on delete; the dialog stays open until CloseAsync.
    Platform::Task<Answer> OpenAsync();
    Platform::Task<void> CloseAsync();
    // The delete button takes taps only with at least 6 characters.
    void Setup();

    PasswordInputField* Password() const { return m_passwordInputField.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<PasswordInputField> m_passwordInputField;
    Platform::Ref<ButtonEvent> m_deleteButton;

public:
    PLATFORM_FIELDS(DeleteAccountCheckDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_passwordInputField, m_deleteButton)
};

}  // namespace MyProject
