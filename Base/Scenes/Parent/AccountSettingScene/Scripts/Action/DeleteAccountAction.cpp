/*
 * Leads the deletion through a yes/no question, a password dialog and the service call. A no or a
 * cancelled password ends the run with the account untouched. A success shows its message and
 * quits the app, while a failure shows its message and closes the password dialog. That dialog
 * stays open during the service call, because its OpenAsync ends with the answer and not with the
 * closing.
 */
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/Action/DeleteAccountAction.h"
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/YesNoQuestionScope.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DeleteAccountAction, DeleteAccountAction);

void DeleteAccountAction::Run() {
    // Comes before TryBegin, so a missing dialog throws while no run has been claimed yet.
    if (!m_deleteAccountCheckDialog) throw Platform::NullReferenceException();
    if (!TryBegin()) return;
    RunAsync().Forget();
}

Platform::Task<void> DeleteAccountAction::RunAsync() {
    RunningScope running = Running();
    Platform::Ref<DeleteAccountAction> self(this);
    // The dialog is a component of its own and may go away separately, so it is checked next to
    // self after the waits.
    Platform::Ref<DeleteAccountCheckDialog> dialog = m_deleteAccountCheckDialog;
    YesNoQuestionScope question(TextIdExtensionMethods::OpenYesNoDialog(TextIds::ACCOUNT_SETTING_CHECK_DELETE_ACCOUNT(), m_yesNoDialogParent.Get()));
    Platform::Task<bool> answer = question.AnswerAsync();
    const bool isYes = co_await std::move(answer);
    if (!self || !dialog || !isYes) co_return;

    Platform::Task<DeleteAccountCheckDialog::Answer> ask = dialog->OpenAsync();
    DeleteAccountCheckDialog::Answer check = co_await std::move(ask);
    if (!self || !dialog) co_return;
    // OpenAsync only reports the choice, so a cancelled dialog has to be closed here.
    if (!check.isDelete) {
        Platform::Task<void> close = dialog->CloseAsync();
        co_await std::move(close);
        co_return;
    }
    Platform::Task<bool> deletion = UserDataManagerWrapper::DeleteAccount(this, std::move(check.password));
    const bool isDeleted = co_await std::move(deletion);
    if (!self || !dialog) co_return;
    if (isDeleted) {
        Platform::Task<void> success = ShowSuccessBeforeLeavingAsync(TextIds::ACCOUNT_SETTING_SUCCESS_DELETE_ACCOUNT());
        co_await std::move(success);
        Sorvel::QuitApplication::Quit("the account was deleted");
        co_return;
    }
    Platform::Task<void> failure = ShowFailureAsync(TextIds::ACCOUNT_SETTING_FAILURE_DELETE_ACCOUNT());
    co_await std::move(failure);
    if (!self || !dialog) co_return;
    // The next try opens the same dialog again, with its password field emptied.
    Platform::Task<void> close = dialog->CloseAsync();
    co_await std::move(close);
}

}  // namespace MyProject
