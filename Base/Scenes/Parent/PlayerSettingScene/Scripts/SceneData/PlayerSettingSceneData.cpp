/*
 * Builds the entry record for the child profile form in one of its two modes. Both factories pass
 * the account, the children and the Back callback straight through, and differ in the mode flag
 * and in what the form starts with.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"

namespace MyProject {

PlayerSettingSceneData PlayerSettingSceneData::CreateToAddScene(std::shared_ptr<MyProject::UserData> userData,
                                                                std::vector<std::shared_ptr<MyProject::PlayerData>> playerDatas,
                                                                std::function<void()> onBack) {
    // The two flags are IsSetting and IsGetFirstPlayer, so this record is in add mode. The null
    // after the list is the child and the later null is the avatar.
    return PlayerSettingSceneData(std::move(userData), false, false, std::move(playerDatas), nullptr, "", PlayerTitleMasterTable::DefaultMaster(),
                                  nullptr, std::move(onBack));
}

PlayerSettingSceneData PlayerSettingSceneData::CreateToSettingScene(std::shared_ptr<MyProject::UserData> userData,
                                                                    std::vector<std::shared_ptr<MyProject::PlayerData>> playerDatas,
                                                                    std::shared_ptr<MyProject::PlayerData> playerData,
                                                                    std::function<void()> onBack) {
    // Name, title and icon are read into locals first because the return statement moves
    // playerData away. Without a child they become an empty name and two null pointers.
    std::string name = playerData ? playerData->Name() : std::string();
    const MyProject::PlayerTitleMaster* title = playerData ? playerData->TitleMaster() : nullptr;
    const MyProject::PlayerIconMaster* icon = playerData ? playerData->IconMaster() : nullptr;
    return PlayerSettingSceneData(std::move(userData), true, false, std::move(playerDatas), std::move(playerData), std::move(name), title, icon,
                                  std::move(onBack));
}

}  // namespace MyProject
