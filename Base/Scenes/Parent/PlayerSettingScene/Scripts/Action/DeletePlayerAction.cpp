/*
 * Deletes a child after two confirmations and then leaves for the hub. RunAsync first asks a
 * yes/no question, then opens the check dialog with the child's name, and goes on only while both
 * this action and that dialog still exist. The check dialog stays open after its answer, so a
 * cancel, an offline state and a failed deletion each close it explicitly. Only after a successful
 * deletion is the current child unselected, and only if it was the one deleted.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/DeletePlayerAction.h"
#include <string>
#include <utility>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/YesNoQuestionScope.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DeletePlayerAction, DeletePlayerAction);

void DeletePlayerAction::Run(std::shared_ptr<UserData> userData, std::shared_ptr<PlayerData> playerData) {
    // All three checks come before TryBegin, so a throw can't leave a run marked as started.
    if (!m_deletePlayerCheckDialog) throw Platform::NullReferenceException();
    if (!userData) throw Platform::ArgumentNullException("userData");
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    if (!TryBegin()) return;
    RunAsync(std::move(userData), std::move(playerData)).Forget();
}

Platform::Task<void> DeletePlayerAction::RunAsync(std::shared_ptr<UserData> userData, std::shared_ptr<PlayerData> playerData) {
    RunningScope running = Running();
    Platform::Ref<DeletePlayerAction> self(this);
    // A local ref to the dialog lets each step after a wait test it without reading a member of an
    // action that may be gone.
    Platform::Ref<DeletePlayerCheckDialog> dialog = m_deletePlayerCheckDialog;
    // The question is kept in a scope object that lives until the coroutine ends, past the answer
    // itself.
    YesNoQuestionScope question(TextIdExtensionMethods::OpenYesNoDialog(
        TextIds::PLAYER_SETTING_CHECK_DELETE_PLAYER().FormatWith(playerData->DisplayNameWithoutNewLine()), m_yesNoDialogParent.Get()));
    Platform::Task<bool> answer = question.AnswerAsync();
    const bool isYes = co_await std::move(answer);
    // A "no" needs no clean-up of the check dialog, which has not been opened yet.
    if (!self || !dialog || !isYes) co_return;

    Platform::Task<bool> ask = dialog->OpenAsync(playerData->Name());
    const bool isDelete = co_await std::move(ask);
    if (!self || !dialog) co_return;
    if (!isDelete) {
        Platform::Task<void> close = dialog->CloseAsync();
        co_await std::move(close);
        co_return;
    }
    Platform::Task<bool> offline = OfflineDialog::OpenIfOfflineAsync(Parent());
    const bool isOffline = co_await std::move(offline);
    if (!self || !dialog) co_return;
    if (isOffline) {
        Platform::Task<void> close = dialog->CloseAsync();
        co_await std::move(close);
        co_return;
    }

    // The current child is fetched before the deletion, so that it can still be compared with the
    // deleted one afterwards.
    Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(this, false);
    const std::shared_ptr<PlayerData> currentPlayer = co_await std::move(current);
    if (!self || !dialog) co_return;
    // The id is copied out first, so the comparison below doesn't depend on what the deletion
    // leaves in playerData.
    const std::string playerId = playerData->PlayerId();
    Platform::Task<bool> deletion = playerData->DeleteAsync(this, userData);
    const bool isDeleted = co_await std::move(deletion);
    if (!self || !dialog) co_return;
    if (!isDeleted) {
        Platform::Task<void> failure = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_SETTING_FAILURE_DELETE_PLAYER(), Parent());
        co_await std::move(failure);
        // The message is one more wait, so both refs are tested again before the dialog is closed.
        if (!self || !dialog) co_return;
        Platform::Task<void> close = dialog->CloseAsync();
        co_await std::move(close);
        co_return;
    }
    // A current child that no longer exists would be chosen again by the menus; the title asks afresh.
    if (currentPlayer && currentPlayer->PlayerId() == playerId) UserDataManagerWrapper::UnselectCurrentPlayer(userData, nullptr);
    Platform::Task<void> leave = ShowSuccessThenOpenHubAsync(TextIds::PLAYER_SETTING_SUCCESS_DELETE_PLAYER(), std::move(userData));
    co_await std::move(leave);
}

}  // namespace MyProject
