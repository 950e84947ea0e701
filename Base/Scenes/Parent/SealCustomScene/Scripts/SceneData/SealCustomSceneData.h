#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace MyProject {

class PlayerData;

// Entry record of the seal arrangement: the child, whether the child's rest-time checker runs while it is
// shown, and Back, run once the list is saved or unchanged (null: the child's detail page).
struct SealCustomSceneData final {
    static constexpr const char* TypeName = "SealCustomSceneData";

    SealCustomSceneData() = default;
    SealCustomSceneData(std::shared_ptr<MyProject::PlayerData> playerData, bool isCheckRestTime, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), IsCheckRestTime(isCheckRestTime), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    bool IsCheckRestTime = false;
    std::function<void()> OnBack;
};

}  // namespace MyProject
