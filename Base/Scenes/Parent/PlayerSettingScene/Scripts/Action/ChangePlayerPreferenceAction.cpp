/*
 * Saves the edited name, title and avatar of an existing child and then leaves the profile.
 * RunAsync turns away a blank name, a name the validator refuses and a missing avatar, in that
 * order, before anything is saved. After a good save it logs an avatar change and either calls
 * onBack or loads the detail page; every refusal returns without leaving.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/ChangePlayerPreferenceAction.h"
#include <utility>
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ChangePlayerPreferenceAction, ChangePlayerPreferenceAction);

void ChangePlayerPreferenceAction::Run(std::shared_ptr<PlayerData> playerData, std::string playerName, const PlayerTitleMaster* playerTitleMaster,
                                       const PlayerIconMaster* playerIconMaster, std::function<void()> onBack) {
    // Checked before TryBegin, so a missing child throws without a run having been started.
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    if (!TryBegin()) return;
    RunAsync(std::move(playerData), std::move(playerName), playerTitleMaster, playerIconMaster, std::move(onBack)).Forget();
}

Platform::Task<void> ChangePlayerPreferenceAction::RunAsync(std::shared_ptr<PlayerData> playerData, std::string playerName,
                                                            const PlayerTitleMaster* playerTitleMaster, const PlayerIconMaster* playerIconMaster,
                                                            std::function<void()> onBack) {
    RunningScope running = Running();
    // Tested after the waits that more work follows, because the component can be destroyed while
    // a dialog or the save is pending.
    Platform::Ref<ChangePlayerPreferenceAction> self(this);
    // The character check lets an empty name through; a child is never saved without one, as in add mode.
    if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(playerName)) {
        Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_SETTING_EMPTY_PLAYER_NAME(), Parent());
        co_await std::move(message);
        co_return;
    }
    // The validator reads the name here; the save below moves it away, so the two can't be
    // swapped.
    Platform::Task<bool> validation = m_playerNameValidator.ValidateAsync(playerName);
    const bool isValid = co_await std::move(validation);
    if (!self || !isValid) co_return;
    // A stored avatar that no row matches leaves nothing selected; the save needs one.
    if (!playerIconMaster) {
        Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_SETTING_NO_PLAYER_ICON(), Parent());
        co_await std::move(message);
        co_return;
    }
    // Unlike a missing avatar, a missing title gets no message, because the scene falls back to a
    // default title when it starts.
    if (!playerTitleMaster) throw Platform::NullReferenceException();

    // The old id must be read before the save, since afterwards playerData may already hold the
    // new avatar. A child without an avatar counts as -1, so a first choice of id 3 compares -1
    // with 3 and is logged as a change.
    const int oldIconId = playerData->IconMaster() ? playerData->IconMaster()->PlayerIconId() : -1;
    const int newIconId = playerIconMaster->PlayerIconId();
    Platform::Task<bool> save = playerData->SaveAsync(this, std::move(playerName), *playerTitleMaster, *playerIconMaster);
    const bool isSaved = co_await std::move(save);
    if (!self) co_return;
    if (!isSaved) {
        Platform::Task<void> failure = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_SETTING_FAILURE_SAVE_PREFERENCE(), Parent());
        co_await std::move(failure);
        co_return;
    }
    // A save that changes only the name or the title logs nothing.
    if (oldIconId != newIconId) AnalyticsHelperWrapper::LogEventWithLog("change_avatar", newIconId);
    if (onBack) onBack();
    else SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>());
}

}  // namespace MyProject
