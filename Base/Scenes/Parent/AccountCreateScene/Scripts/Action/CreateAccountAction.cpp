/*
 * Carries a registration from the tap to the settings page: the passwords are compared, the
 * service registers the pair, the status is reloaded and the completion dialog is awaited before
 * the next scene loads. The two Run overloads make the checks that throw and claim the run, while
 * the coroutine does the waiting. A mismatch or a refusal ends the run after its message and loads
 * no scene, so the parent can try again on the same page.
 */
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/Action/CreateAccountAction.h"
#include <memory>
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CreateAccountAction, CreateAccountAction);

void CreateAccountAction::Run() {
    if (!m_mailAddressInputField || !m_passwordInputField || !m_checkPasswordInputField) throw Platform::NullReferenceException();
    Run(m_mailAddressInputField->Text(), m_passwordInputField->Text(), m_checkPasswordInputField->Text());
}

void CreateAccountAction::Run(std::string mailAddress, std::string password, std::string checkPassword) {
    // Checked before anything starts, so a missing dialog fails at the tap and not after the
    // account has been registered.
    if (!m_createAccountCompleteDialog) throw Platform::NullReferenceException();
    if (!TryBegin()) return;
    RunAsync(std::move(mailAddress), std::move(password), std::move(checkPassword)).Forget();
}

Platform::Task<void> CreateAccountAction::RunAsync(std::string mailAddress, std::string password, std::string checkPassword) {
    // A local of the coroutine, so its destructor runs on each co_return and on an exception
    // alike.
    RunningScope running = Running();
    Platform::Ref<CreateAccountAction> self(this);
    if (password != checkPassword) {
        Platform::Task<void> mismatch = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::ACCOUNT_CREATE_MISMATCH_PASSWORD(), Parent());
        co_await std::move(mismatch);
        co_return;
    }
    // The address is kept because the completion dialog shows it later; the password has no
    // further use here and is moved away.
    Platform::Task<bool> registration = UserDataManagerWrapper::RegisterMailAndPassword(this, mailAddress, std::move(password));
    const bool isRegistered = co_await std::move(registration);
    if (!self) co_return;
    if (!isRegistered) {
        Platform::Task<void> failure = ShowFailureAsync(TextIds::ACCOUNT_CREATE_FAILURE_ACCOUNT_CREATE());
        co_await std::move(failure);
        co_return;
    }
    AnalyticsHelperWrapper::LogEventWithLog("register_mail");
    Platform::Task<void> reload = UserDataManagerWrapper::ReloadStatus(this);
    co_await std::move(reload);
    if (!self) co_return;
    // The dialog was there at the tap but may have gone during the waits, so it is checked again.
    // The registration stands even if the run ends here.
    Platform::Ref<CreateAccountCompleteDialog> dialog = m_createAccountCompleteDialog;
    if (!dialog) co_return;
    Platform::Task<void> complete = dialog->OpenAsync(std::move(mailAddress));
    co_await std::move(complete);
    if (!self) co_return;
    // No Back of its own: the settings' Back then leads to the parent page.
    Platform::Task<void> load = SceneBaseLoader::LoadWithFadeAsync(std::make_shared<AccountSettingSceneData>());
    co_await std::move(load);
}

}  // namespace MyProject
