#pragma once
#include <string>
#include <vector>

namespace MyProject {

class PlayerData;
class ThemeWorkData;
class WorkData;

// Which achievements a clear has newly unlocked: completed for the child, touched by the cleared
// work, and not yet announced (an old unannounced one counts too). Ids in table order; nothing is stored.
namespace AchievementUtils {
std::vector<std::string> GetCompletedAchievementIds(const PlayerData& playerData, const WorkData& workData);
std::vector<std::string> GetCompletedAchievementIds(const PlayerData& playerData, const ThemeWorkData& themeWorkData);
}  // namespace AchievementUtils

}  // namespace MyProject
