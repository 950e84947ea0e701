/*
 * Gives the adding and deleting actions their shared ending: show the success message, read the
 * children again, then load the hub with the new list. The order matters, because the hub receives
 * the list as it stands after the change.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/PlayerListActionBase.h"
#include <utility>
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneLoader.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"

namespace MyProject {

Platform::Task<void> PlayerListActionBase::ShowSuccessThenOpenHubAsync(Sorvel::TextId success, std::shared_ptr<UserData> userData) {
    Platform::Ref<PlayerListActionBase> self(this);
    Platform::Task<void> message = ShowSuccessBeforeLeavingAsync(std::move(success));
    co_await std::move(message);
    if (!self) co_return;
    // userData is passed without a move, because the hub's scene data needs it again below.
    Platform::Task<UserData::PlayerDataList> players = PlayerDataWithFadeExtensionMethods::GetPlayersWithFadeAsync(userData, this);
    UserData::PlayerDataList playerDatas = co_await std::move(players);
    // This step uses only locals, so it needs no further test of self.
    Platform::Task<void> load =
        ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>(userData, std::move(playerDatas), false, nullptr, nullptr));
    co_await std::move(load);
}

}  // namespace MyProject
