/*
 * Asks for a yes, signs out through UserDataManagerWrapper and quits the app once the success
 * message is done. LogOut answers directly with a bool, so the run waits only for the question and
 * the messages. A no, or the component going away during the question, ends the run before the
 * sign-out. A refused sign-out shows its message and leaves the app running.
 */
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/Action/LogOutAction.h"
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/YesNoQuestionScope.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LogOutAction, LogOutAction);

void LogOutAction::Run() {
    if (!TryBegin()) return;
    RunAsync().Forget();
}

Platform::Task<void> LogOutAction::RunAsync() {
    RunningScope running = Running();
    Platform::Ref<LogOutAction> self(this);
    // A local of the coroutine, so the question object lives until the run ends, whichever way it
    // ends.
    YesNoQuestionScope question(TextIdExtensionMethods::OpenYesNoDialog(TextIds::ACCOUNT_SETTING_CHECK_LOG_OUT(), m_yesNoDialogParent.Get()));
    Platform::Task<bool> answer = question.AnswerAsync();
    const bool isYes = co_await std::move(answer);
    if (!self || !isYes) co_return;
    // Signing out needs no network, so a refusal has no offline check.
    if (!UserDataManagerWrapper::LogOut()) {
        Platform::Task<void> failure = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::ACCOUNT_SETTING_FAILURE_LOG_OUT(), Parent());
        co_await std::move(failure);
        co_return;
    }
    Platform::Task<void> success = ShowSuccessBeforeLeavingAsync(TextIds::ACCOUNT_SETTING_SUCCESS_LOG_OUT());
    co_await std::move(success);
    // Uses no member of the action, so self needs no check after the message.
    Sorvel::QuitApplication::Quit("the parent logged out");
}

}  // namespace MyProject
