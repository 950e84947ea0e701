#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class PlayerIconMaster;
class PlayerTitleMaster;
class UserData;

// Entry record of the child profile: add mode or edit mode, the account and children as the opener has
// them (none: read by the scene), the child edited, what the form starts with, and Back (none: the hub
// after an add, the child's detail page after a saved edit).
struct PlayerSettingSceneData final {
    static constexpr const char* TypeName = "PlayerSettingSceneData";

    PlayerSettingSceneData() = default;
    PlayerSettingSceneData(std::shared_ptr<MyProject::UserData> userData, bool isSetting, bool isGetFirstPlayer,
                           std::vector<std::shared_ptr<MyProject::PlayerData>> playerDatas, std::shared_ptr<MyProject::PlayerData> playerData,
                           std::string playerName, const MyProject::PlayerTitleMaster* playerTitleMaster,
                           const MyProject::PlayerIconMaster* playerIconMaster, std::function<void()> onBack)
        : IsSetting(isSetting),
          IsGetFirstPlayer(isGetFirstPlayer),
          UserData(std::move(userData)),
          PlayerDatas(std::move(playerDatas)),
          PlayerData(std::move(playerData)),
          PlayerName(std::move(playerName)),
          PlayerTitleMaster(playerTitleMaster),
          PlayerIconMaster(playerIconMaster),
          OnBack(std::move(onBack)) {}

    // Add mode: an empty name, the default title, no avatar, no child.
    static PlayerSettingSceneData CreateToAddScene(std::shared_ptr<MyProject::UserData> userData,
                                                   std::vector<std::shared_ptr<MyProject::PlayerData>> playerDatas, std::function<void()> onBack);
    // Edit mode starting from the child's own name, title and avatar (all none without a child).
    static PlayerSettingSceneData CreateToSettingScene(std::shared_ptr<MyProject::UserData> userData,
                                                       std::vector<std::shared_ptr<MyProject::PlayerData>> playerDatas,
                                                       std::shared_ptr<MyProject::PlayerData> playerData, std::function<void()> onBack);

    bool IsSetting = false;
    bool IsGetFirstPlayer = false;
    std::shared_ptr<MyProject::UserData> UserData;
    std::vector<std::shared_ptr<MyProject::PlayerData>> PlayerDatas;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::string PlayerName;
    const MyProject::PlayerTitleMaster* PlayerTitleMaster = nullptr;
    const MyProject::PlayerIconMaster* PlayerIconMaster = nullptr;
    std::function<void()> OnBack;
};

}  // namespace MyProject
