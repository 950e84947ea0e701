#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class UserData;

// Entry record of a child's detail page. Null fields are read by the page: the current account, its
// first child, the children loaded afresh, and Back to the hub.
struct PlayerDetailSceneData final {
    static constexpr const char* TypeName = "PlayerDetailSceneData";

    PlayerDetailSceneData() = default;
    PlayerDetailSceneData(std::shared_ptr<MyProject::UserData> userData, std::shared_ptr<MyProject::PlayerData> playerData, std::vector<std::shared_ptr<MyProject::PlayerData>> playerDatas, std::function<void()> onBack)
        : UserData(std::move(userData)), PlayerData(std::move(playerData)), PlayerDatas(std::move(playerDatas)), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::UserData> UserData;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::vector<std::shared_ptr<MyProject::PlayerData>> PlayerDatas;
    std::function<void()> OnBack;
};

}  // namespace MyProject
