/*
 * Builds the certificate scene's entry record from its opener's arguments; the shared player data
 * travels with the bare theme pointer, while the id is copied out as a string.
 */
#include "Base/Scenes/ThemeWorkCertificateScene/ThemeWorkCertificateSceneData.h"

#include <utility>

#include "Base/Scripts/System/Data/ThemeWorkData.h"

namespace MyProject {

// A null theme is allowed and leaves the id empty. The by-value arguments are moved into the
// record, so they are spent once it is built.
ThemeWorkCertificateSceneData::ThemeWorkCertificateSceneData(std::shared_ptr<MyProject::PlayerData> playerData,
                                                             const MyProject::ThemeWorkData* themeWorkData, FinishedAtTime finishedAt,
                                                             bool canSkip, std::function<Platform::Task<void>()> onFadeInAsync,
                                                             std::vector<std::string> completedAchievementIds, std::function<void()> onBack)
    : ThemeWorkId(themeWorkData ? themeWorkData->ThemeWorkId() : std::string()),
      CanSkip(canSkip),
      CompletedAchievementIds(std::move(completedAchievementIds)),
      PlayerData(std::move(playerData)),
      ThemeWorkData(themeWorkData),
      FinishedAt(finishedAt),
      OnFadeInAsync(std::move(onFadeInAsync)),
      OnBack(std::move(onBack)) {}

}  // namespace MyProject
