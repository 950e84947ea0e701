#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace MyProject {

class PlayerData;

// Entry record of the hidden-work setting: the child (null: the account's first) and Back, run after the
// save (null: the child's detail page).
struct WorkShowSettingSceneData final {
    static constexpr const char* TypeName = "WorkShowSettingSceneData";

    WorkShowSettingSceneData() = default;
    WorkShowSettingSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::function<void()> OnBack;
};

}  // namespace MyProject
