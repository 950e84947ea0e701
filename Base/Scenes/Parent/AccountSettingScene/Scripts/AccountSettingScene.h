#pragma once
#include <functional>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/Action/DeleteAccountAction.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/Action/LogOutAction.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The parent's page for the mail account: its address and whether it is verified, a new verification
// mail, the mail and password changes, signing out and deleting the account.
class AccountSettingScene final : public MenuSceneBase<AccountSettingScene, AccountSettingSceneData> {
public:
    // Shows the verification state as the account service knows it; runs at start only.
    void Setup();
    // Opens this scene again with the same Back: the change scenes come back through it.
    void OnBack();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    // The buttons, then the first Setup.
    void Wire();
    Platform::Task<void> ReloadIfOnlineAsync();
    std::function<void()> Reopen() const;

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<Platform::UI::Image> m_checkMailAddressIcon;
    Platform::Ref<Platform::UI::Image> m_uncheckMailAddressIcon;
    Platform::Ref<MailAddressText> m_mailAddressText;
    Platform::Ref<ButtonEvent> m_sendMailVerificationButton;
    Platform::Ref<ButtonEvent> m_changeMailAddressVerificationButton;
    Platform::Ref<ButtonEvent> m_changeMailAddressNotVerificationButton;
    Platform::Ref<ButtonEvent> m_changePasswordButton;
    Platform::Ref<ButtonEvent> m_logoutButton;
    Platform::Ref<ButtonEvent> m_deleteAccountButton;
    Platform::Ref<LogOutAction> m_logOutAction;
    Platform::Ref<DeleteAccountAction> m_deleteAccountAction;
    Platform::Ref<DialogParent> m_closeDialogParent;

public:
    PLATFORM_FIELDS(AccountSettingScene, m_backButton, m_checkMailAddressIcon, m_uncheckMailAddressIcon, m_mailAddressText,
                    m_sendMailVerificationButton, m_changeMailAddressVerificationButton, m_changeMailAddressNotVerificationButton,
                    m_changePasswordButton, m_logoutButton, m_deleteAccountButton, m_logOutAction, m_deleteAccountAction, m_closeDialogParent)

private:
    std::function<void()> m_onBack;
};

}  // namespace MyProject
