#pragma once
#include <functional>
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/Action/ChangePasswordAction.h"
#include "Base/Scenes/Parent/PasswordChangeScene/Scripts/SceneData/PasswordChangeSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The parent types the current password and a new one; the account service checks the first.
class PasswordChangeScene final : public MenuSceneBase<PasswordChangeScene, PasswordChangeSceneData> {
public:
    // The record's Back, else the account settings.
    void Back();
    // The change button takes taps only with at least 6 characters in both fields.
    void Setup();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    // The buttons and fields, then the first Setup.
    void Wire();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<PasswordInputField> m_currentPasswordInputField;
    Platform::Ref<PasswordInputField> m_newPasswordInputField;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<ChangePasswordAction> m_changePasswordAction;

public:
    PLATFORM_FIELDS(PasswordChangeScene, m_backButton, m_currentPasswordInputField, m_newPasswordInputField, m_changeButton,
                    m_changePasswordAction)

private:
    std::function<void()> m_onBack;
};

}  // namespace MyProject
