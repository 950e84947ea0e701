#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;

// Entry record of theme work select: whether it starts fresh, the theme work to bring into view, the
// achievements just completed elsewhere, the child and where Back goes. The parameterless record opens
// it plainly for the current child.
struct ThemeWorkSelectSceneData final {
    static constexpr const char* TypeName = "ThemeWorkSelectSceneData";

    ThemeWorkSelectSceneData() = default;
    ThemeWorkSelectSceneData(std::shared_ptr<MyProject::PlayerData> playerData, bool isReset, std::string selectedThemeWorkId,
                             std::function<void()> onBack, std::vector<std::string> completedAchievementIds)
        : IsReset(isReset),
          SelectedThemeWorkId(std::move(selectedThemeWorkId)),
          CompletedAchievementIds(std::move(completedAchievementIds)),
          PlayerData(std::move(playerData)),
          OnBack(std::move(onBack)) {}

    bool IsReset = false;
    std::string SelectedThemeWorkId;
    std::vector<std::string> CompletedAchievementIds;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    // None: back to mode select.
    std::function<void()> OnBack;
};

}  // namespace MyProject
