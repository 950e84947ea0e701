#include "Base/Scenes/Parent/LoginScene/Scripts/Action/ResetPasswordAction.h"
#include <string>
#include <utility>
#include "Base/Scenes/Parent/LoginScene/Scripts/UI/ResetPasswordCheckDialog.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UserData/Interface/ResetPasswordResultType.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ResetPasswordAction, ResetPasswordAction);

namespace {
const Sorvel::TextId& TextOf(ResetPasswordResultType result) {
    switch (result) {
        case ResetPasswordResultType::SUCCESS: return TextIds::LOGIN_SUCCESS_RESET_PASSWORD();
        case ResetPasswordResultType::FAILURE_GENERAL: return TextIds::LOGIN_FAILURE_GENERAL();
        case ResetPasswordResultType::FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED: return TextIds::LOGIN_FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED();
        case ResetPasswordResultType::FAILURE_NO_USER_RECORD: return TextIds::LOGIN_FAILURE_NO_USER_RECORD();
        case ResetPasswordResultType::NONE: break;
    }
    throw Platform::ArgumentOutOfRangeException("result: " + std::to_string(static_cast<int>(result)));
}
}  // namespace

void ResetPasswordAction::Run() {
    if (!m_resetPasswordCheckDialog) throw Platform::NullReferenceException();
    if (!TryBegin()) return;
    RunAsync().Forget();
}

Platform::Task<void> ResetPasswordAction::RunAsync() {
    RunningScope running = Running();
    Platform::Ref<ResetPasswordAction> self(this);
    Platform::Ref<ResetPasswordCheckDialog> dialog = m_resetPasswordCheckDialog;
    while (true) {
        Platform::Task<ResetPasswordCheckDialog::Answer> ask = dialog->OpenAsync();
        ResetPasswordCheckDialog::Answer answer = co_await std::move(ask);
        if (!self || !dialog) co_return;
        if (!answer.isReset) {
            Platform::Task<void> close = dialog->CloseAsync();
            co_await std::move(close);
            co_return;
        }
        Platform::Task<ResetPasswordResultType> reset = UserDataManagerWrapper::ResetPassword(this, std::move(answer.mailAddress));
        const ResetPasswordResultType result = co_await std::move(reset);
        if (!self || !dialog) co_return;
        Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextOf(result), Parent());
        co_await std::move(message);
        if (!self || !dialog) co_return;
        if (result == ResetPasswordResultType::SUCCESS) {
            Platform::Task<void> close = dialog->CloseAsync();
            co_await std::move(close);
            co_return;
        }
    }
}

}  // namespace MyProject
