#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class UserData;

// Entry record of the title scene: the child it comes back with, the account and its children when the
// opener has them, and how the title starts. The parameterless record is a plain return to the title
// (after an error, say): everything none or false, so the start-up is not run again.
struct TitleSceneData final {
    static constexpr const char* TypeName = "TitleSceneData";

    TitleSceneData() = default;
    TitleSceneData(std::shared_ptr<PlayerData> currentPlayerData, std::shared_ptr<UserData> userData, bool isDirect,
                   bool isPlayBackgroundEffect, std::optional<std::vector<std::shared_ptr<PlayerData>>> playerDatas)
        : CurrentPlayerData(std::move(currentPlayerData)),
          UserData(std::move(userData)),
          IsDirect(isDirect),
          IsPlayBackgroundEffect(isPlayBackgroundEffect),
          PlayerDatas(std::move(playerDatas)) {}

    std::shared_ptr<PlayerData> CurrentPlayerData;
    std::shared_ptr<MyProject::UserData> UserData;
    bool IsDirect = false;
    bool IsPlayBackgroundEffect = false;
    std::optional<std::vector<std::shared_ptr<PlayerData>>> PlayerDatas;
};

}  // namespace MyProject
