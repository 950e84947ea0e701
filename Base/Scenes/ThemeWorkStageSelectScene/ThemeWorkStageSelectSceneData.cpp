/*
 * Carries what a caller tells the stage map on entry: whose map and which theme, what was just
 * played and how it went, and the callbacks for leaving and for the play log. The constructor
 * moves it all in, and the scene reads it during its start and again for the achievement ids.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

// An absent old seal id is stored as -1, the same value the scene passes to the seal step when no
// play has just ended. An empty stage list is allowed; the scene then loads the stages itself.
ThemeWorkStageSelectSceneData::ThemeWorkStageSelectSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::string themeWorkId,
                                                             std::vector<std::shared_ptr<ThemeWorkStageData>> allThemeWorkStageDatas,
                                                             bool isMoveFromThemeWorkSelect, OnBackAction onBack, int playedStageNumber,
                                                             bool isCleared, bool isAlreadyCleared, std::optional<int> oldSealId,
                                                             OnUpdatePlayLog onUpdateThemeWorkPlayLog,
                                                             std::vector<std::string> completedAchievementIds)
    : OnUpdateThemeWorkPlayLog(std::move(onUpdateThemeWorkPlayLog)),
      AllThemeWorkStageDatas(std::move(allThemeWorkStageDatas)),
      PlayerData(std::move(playerData)),
      OnBack(std::move(onBack)),
      m_themeWorkId(std::move(themeWorkId)),
      m_isMoveFromThemeWorkSelect(isMoveFromThemeWorkSelect),
      m_isCleared(isCleared),
      m_isAlreadyCleared(isAlreadyCleared),
      m_playedStageNumber(playedStageNumber),
      m_oldSealId(oldSealId.value_or(-1)),
      m_completedAchievementIds(std::move(completedAchievementIds)) {}

// A blank id, including one of spaces only, falls back to the first row of the theme work table.
// With no rows the result is an empty string.
std::string ThemeWorkStageSelectSceneData::ThemeWorkId() const {
    if (Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(m_themeWorkId)) return m_themeWorkId;
    const std::vector<ThemeWorkMaster>& rows = ThemeWorkMasterTable::All();
    return rows.empty() ? std::string() : rows.front().ThemeWorkId();
}

// Lists the plain values only, leaving out the callbacks, the player data and the stages. The
// theme id is the stored one, so a blank id shows as blank here even though ThemeWorkId() returns
// the fallback.
std::string ThemeWorkStageSelectSceneData::ToString() const {
    const nlohmann::json json = {{"m_themeWorkId", m_themeWorkId},
                                 {"m_isMoveFromThemeWorkSelect", m_isMoveFromThemeWorkSelect},
                                 {"m_isCleared", m_isCleared},
                                 {"m_isAlreadyCleared", m_isAlreadyCleared},
                                 {"m_playedStageNumber", m_playedStageNumber},
                                 {"m_oldSealId", m_oldSealId},
                                 {"m_completedAchievementIds", m_completedAchievementIds}};
    // Indented by four spaces, for reading.
    return json.dump(4);
}

}  // namespace MyProject
