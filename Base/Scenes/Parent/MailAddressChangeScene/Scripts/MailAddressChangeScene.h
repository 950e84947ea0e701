#pragma once
#include <functional>
#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/Action/ChangeMailAddressAction.h"
#include "Base/Scenes/Parent/MailAddressChangeScene/Scripts/SceneData/MailAddressChangeSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Shows the current address and takes a new one with the current password; the account service checks
// the password and sends the verification mail to the new address.
class MailAddressChangeScene final : public MenuSceneBase<MailAddressChangeScene, MailAddressChangeSceneData> {
public:
    // The record's Back, else the account settings.
    void Back();
    // Shows the current address; the change button takes taps only with a new address and a password
    // of at least 6 characters.
    void Setup();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    // The buttons and fields, then the first Setup.
    void Wire();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<MailAddressText> m_currentMailAddressText;
    Platform::Ref<MailAddressInputField> m_mailAddressInputField;
    Platform::Ref<PasswordInputField> m_passwordInputField;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<ChangeMailAddressAction> m_changeMailAddressAction;

public:
    PLATFORM_FIELDS(MailAddressChangeScene, m_backButton, m_currentMailAddressText, m_mailAddressInputField, m_passwordInputField,
                    m_changeButton, m_changeMailAddressAction)

private:
    std::function<void()> m_onBack;
};

}  // namespace MyProject
