#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MyProject {

class PlayerData;
class ThemeWorkStageData;

// Entry record of the stage map of one theme work: from theme work select (nothing played), or back
// from a stage's work (the stage, whether it was cleared before, its seal before the play and, after a
// clear, the set-seal callback and the achievements the clear completed).
struct ThemeWorkStageSelectSceneData final {
    static constexpr const char* TypeName = "ThemeWorkStageSelectSceneData";

    using OnBackAction = std::function<void(std::vector<std::string> completedAchievementIds)>;
    using OnUpdatePlayLog = std::function<void(int sealId)>;

    ThemeWorkStageSelectSceneData() = default;
    ThemeWorkStageSelectSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::string themeWorkId,
                                  std::vector<std::shared_ptr<ThemeWorkStageData>> allThemeWorkStageDatas, bool isMoveFromThemeWorkSelect,
                                  OnBackAction onBack, int playedStageNumber, bool isCleared, bool isAlreadyCleared, std::optional<int> oldSealId,
                                  OnUpdatePlayLog onUpdateThemeWorkPlayLog, std::vector<std::string> completedAchievementIds);

    // The record's id; a blank one means the first theme work of the table.
    std::string ThemeWorkId() const;
    bool IsMoveFromThemeWorkSelect() const { return m_isMoveFromThemeWorkSelect; }
    bool IsCleared() const { return m_isCleared; }
    bool IsAlreadyCleared() const { return m_isAlreadyCleared; }
    int PlayedStageNumber() const { return m_playedStageNumber; }
    int OldSealId() const { return m_oldSealId; }
    const std::vector<std::string>& CompletedAchievementIds() const { return m_completedAchievementIds; }
    // Indented JSON of the plain fields (for logs).
    std::string ToString() const;

    OnUpdatePlayLog OnUpdateThemeWorkPlayLog;
    std::vector<std::shared_ptr<ThemeWorkStageData>> AllThemeWorkStageDatas;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    OnBackAction OnBack;

private:
    std::string m_themeWorkId;
    bool m_isMoveFromThemeWorkSelect = false;
    bool m_isCleared = false;
    bool m_isAlreadyCleared = false;
    int m_playedStageNumber = 0;
    int m_oldSealId = 0;
    std::vector<std::string> m_completedAchievementIds;
};

}  // namespace MyProject
