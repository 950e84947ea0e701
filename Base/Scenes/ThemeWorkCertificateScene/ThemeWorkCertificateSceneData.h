#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;
class ThemeWorkData;

// Entry record of a theme work's certificate: the theme, whether the skip button works, when the theme
// was finished (none: read from the record), the fade-in action of the opener and where Back goes.
struct ThemeWorkCertificateSceneData final {
    static constexpr const char* TypeName = "ThemeWorkCertificateSceneData";

    using FinishedAtTime = std::optional<std::chrono::system_clock::time_point>;

    ThemeWorkCertificateSceneData() = default;
    // The theme must outlive the record (it lives with its child).
    ThemeWorkCertificateSceneData(std::shared_ptr<MyProject::PlayerData> playerData, const MyProject::ThemeWorkData* themeWorkData,
                                  FinishedAtTime finishedAt, bool canSkip, std::function<Platform::Task<void>()> onFadeInAsync,
                                  std::vector<std::string> completedAchievementIds, std::function<void()> onBack);

    std::string ThemeWorkId;
    bool CanSkip = false;
    std::vector<std::string> CompletedAchievementIds;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    // None: found by id.
    const MyProject::ThemeWorkData* ThemeWorkData = nullptr;
    FinishedAtTime FinishedAt;
    // Runs with the screen's fade-in.
    std::function<Platform::Task<void>()> OnFadeInAsync;
    // None: back to theme work select.
    std::function<void()> OnBack;
};

}  // namespace MyProject
