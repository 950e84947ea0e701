/*
 * Walks the achievement table and gathers the ids that a cleared work has completed; both
 * overloads share one filter and differ only in the clear check they hand to it.
 */
#include "Base/Scripts/Achievement/AchievementUtils/AchievementUtils.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"

namespace MyProject::AchievementUtils {

namespace {
template <class Matches>
std::vector<std::string> Collect(const PlayerData& playerData, Matches matches) {
    std::vector<std::string> ids;
    // IsCompleted comes last because it counts the child's progress. It also throws for a NONE
    // row, which never gets that far, since both clear checks return false for it.
    for (const AchievementMaster& row : AchievementMasterTable::All())
        if (playerData.IsUnlockEffectNotViewedAchievement(row.AchievementId()) && matches(row) && row.IsCompleted(playerData))
            ids.push_back(row.AchievementId());
    return ids;
}
}  // namespace

std::vector<std::string> GetCompletedAchievementIds(const PlayerData& playerData, const WorkData& workData) {
    return Collect(playerData, [&](const AchievementMaster& row) { return row.IsCheckOnSelectionWorkClear(workData); });
}

std::vector<std::string> GetCompletedAchievementIds(const PlayerData& playerData, const ThemeWorkData& themeWorkData) {
    return Collect(playerData, [&](const AchievementMaster& row) { return row.IsCheckOnThemeWorkClear(themeWorkData); });
}

}  // namespace MyProject::AchievementUtils
