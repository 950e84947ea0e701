#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace MyProject {

class PlayerData;

// Entry record of the work background choice: the child and Back, run once the choice is saved or
// unchanged (null: the child's detail page).
struct WorkBackgroundCustomSceneData final {
    static constexpr const char* TypeName = "WorkBackgroundCustomSceneData";

    WorkBackgroundCustomSceneData() = default;
    WorkBackgroundCustomSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::function<void()> OnBack;
};

}  // namespace MyProject
