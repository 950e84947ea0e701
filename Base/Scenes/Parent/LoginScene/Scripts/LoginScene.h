#pragma once
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/LoginAction.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/Action/ResetPasswordAction.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/SceneData/LoginSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A parent signs in to an existing mail account, or asks for a password-reset mail; it only leads
// back to the title.
class LoginScene final : public MenuSceneBase<LoginScene, LoginSceneData> {
public:
    // The login button takes taps only with a mail address and a password of at least 6 characters.
    void Setup();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    // The buttons and fields, then the first Setup.
    void Wire();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<MailAddressInputField> m_mailAddressInputField;
    Platform::Ref<PasswordInputField> m_passwordInputField;
    Platform::Ref<ButtonEvent> m_helpPasswordButton;
    Platform::Ref<ButtonEvent> m_loginButton;
    Platform::Ref<LoginAction> m_loginAction;
    Platform::Ref<ResetPasswordAction> m_resetPasswordAction;

public:
    PLATFORM_FIELDS(LoginScene, m_backButton, m_mailAddressInputField, m_passwordInputField, m_helpPasswordButton, m_loginButton,
                    m_loginAction, m_resetPasswordAction)
};

}  // namespace MyProject
