#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace MyProject {

class PlayerData;

// Entry record of the achievement album: a fresh entry (cells fade in) or a return focused on one
// achievement, and what Back does after the teardown (none: mode select).
struct AchievementSceneData final {
    static constexpr const char* TypeName = "AchievementSceneData";

    AchievementSceneData() = default;
    AchievementSceneData(std::shared_ptr<MyProject::PlayerData> playerData, bool isReset, std::string achievementId, std::function<void()> onBack)
        : IsReset(isReset), AchievementId(std::move(achievementId)), PlayerData(std::move(playerData)), OnBack(std::move(onBack)) {}

    bool IsReset = false;
    std::string AchievementId;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::function<void()> OnBack;
};

}  // namespace MyProject
