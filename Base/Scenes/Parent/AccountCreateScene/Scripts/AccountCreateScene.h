#pragma once
#include <functional>
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/Action/CreateAccountAction.h"
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/SceneData/AccountCreateSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The parent gives the anonymous account a mail address and a password; the service then sends the
// verification mail.
class AccountCreateScene final : public MenuSceneBase<AccountCreateScene, AccountCreateSceneData> {
public:
    // The record's Back, else the parent page.
    void Back();
    // The create button takes taps only with a mail address and 6 characters in both password fields;
    // whether the two match is checked on the press.
    void Setup();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    // The buttons and fields, then the first Setup.
    void Wire();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<MailAddressInputField> m_mailAddressInputField;
    Platform::Ref<PasswordInputField> m_passwordInputField;
    Platform::Ref<PasswordInputField> m_checkPasswordInputField;
    Platform::Ref<ButtonEvent> m_createButton;
    Platform::Ref<CreateAccountAction> m_createAccountAction;

public:
    PLATFORM_FIELDS(AccountCreateScene, m_backButton, m_mailAddressInputField, m_passwordInputField, m_checkPasswordInputField, m_createButton,
                    m_createAccountAction)

private:
    std::function<void()> m_onBack;
};

}  // namespace MyProject
