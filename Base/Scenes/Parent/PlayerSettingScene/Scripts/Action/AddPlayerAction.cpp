/*
 * Creates a child from the entered name, title and avatar. Run lets one run start at a time, and
 * RunAsync then passes a row of gates: the child limit, the name check, the offline check and the
 * save. A gate that refuses ends the run early, and only a saved child reaches the analytics event
 * and the base class's way to the hub.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/AddPlayerAction.h"
#include <utility>
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AddPlayerAction, AddPlayerAction);

void AddPlayerAction::Run(std::shared_ptr<UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas, std::string playerName,
                          const PlayerTitleMaster* playerTitleMaster, const PlayerIconMaster* playerIconMaster) {
    if (!TryBegin()) return;
    // Only the size of playerDatas is passed on, so the limit is judged by the count at the moment
    // of the tap.
    RunAsync(std::move(userData), playerDatas.size(), std::move(playerName), playerTitleMaster, playerIconMaster).Forget();
}

Platform::Task<void> AddPlayerAction::RunAsync(std::shared_ptr<UserData> userData, size_t playerCount, std::string playerName,
                                               const PlayerTitleMaster* playerTitleMaster, const PlayerIconMaster* playerIconMaster) {
    // Held as a local so that it ends with the coroutine, on each early co_return and on an
    // exception alike.
    RunningScope running = Running();
    Platform::Ref<AddPlayerAction> self(this);
    // The test is "at least", so an account that holds exactly the maximum is already refused.
    if (playerCount >= static_cast<size_t>(MyProjectConst::MAX_PLAYER_COUNT)) {
        Platform::Task<void> message =
            TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_SETTING_ALREADY_MAX_PLAYERS().FormatWith(MyProjectConst::MAX_PLAYER_COUNT), Parent());
        co_await std::move(message);
        co_return;
    }
    Platform::Task<bool> validation = m_playerNameValidator.ValidateAsync(playerName);
    const bool isValid = co_await std::move(validation);
    // The component may be destroyed during any wait, so self is tested before a member or
    // Parent() is touched again.
    if (!self || !isValid) co_return;
    Platform::Task<bool> offline = OfflineDialog::OpenIfOfflineAsync(Parent());
    const bool isOffline = co_await std::move(offline);
    if (!self || isOffline) co_return;
    // The add button takes taps only with both chosen; a start without them is a broken template.
    if (!userData || !playerTitleMaster || !playerIconMaster) throw Platform::NullReferenceException();

    // The name is moved away here, which is why the validator has to read it earlier.
    Platform::Task<std::shared_ptr<PlayerData>> add = userData->AddPlayerAndSaveAsync(this, std::move(playerName), *playerTitleMaster, *playerIconMaster);
    std::shared_ptr<PlayerData> added = co_await std::move(add);
    if (!self) co_return;
    // A null result means that nothing was added; the message is shown and the scene stays open.
    if (!added) {
        Platform::Task<void> failure = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_SETTING_FAILURE_PLAYER_CREATE(), Parent());
        co_await std::move(failure);
        co_return;
    }
    AnalyticsHelperWrapper::LogEventWithLog("add_player");
    Platform::Task<void> leave = ShowSuccessThenOpenHubAsync(TextIds::PLAYER_SETTING_SUCCESS_PLAYER_CREATE(), std::move(userData));
    co_await std::move(leave);
}

}  // namespace MyProject
