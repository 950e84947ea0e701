#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class MissionData;
class PlayerData;
class WorkData;

// Entry record of mission select. After a clear it names the work and the cleared mission; what the
// opener does not have stays none. The parameterless record opens mission select plainly (the child's
// first work). Read-only: every value is set by the constructor.
class MissionSelectSceneData final {
public:
    static constexpr const char* TypeName = "MissionSelectSceneData";
    using OnUpdateSeal = std::function<void(int sealId)>;

    MissionSelectSceneData() = default;
    MissionSelectSceneData(std::shared_ptr<MyProject::PlayerData> playerData, MyProject::WorkId workId, std::string workCategoryColorId,
                           std::vector<std::shared_ptr<MissionData>> missionDatas, std::function<void()> onBack, bool isSkipSpeechWorkName,
                           std::vector<const WorkData*> workDatas, std::optional<MissionNumber> clearMissionNumber = std::nullopt,
                           std::optional<MissionNumber> backMissionNumber = std::nullopt, std::optional<int> oldSealId = std::nullopt,
                           std::optional<bool> isSkipTween = std::nullopt, OnUpdateSeal onUpdateSelectionWorkPlayLog = nullptr,
                           std::vector<std::string> completedAchievementIds = {})
        : m_workId(std::move(workId)),
          m_workCategoryColorId(std::move(workCategoryColorId)),
          m_isClearMission(clearMissionNumber.has_value()),
          m_clearMissionNumber(clearMissionNumber.value_or(MissionNumber(1))),
          m_isAlreadyAffixSeal(oldSealId.value_or(-1) > 0),
          m_oldSealId(oldSealId.value_or(-1)),
          m_isSkipTween(isSkipTween.value_or(false)),
          m_isSkipSpeechWorkName(isSkipSpeechWorkName),
          m_completedAchievementIds(std::move(completedAchievementIds)),
          m_playerData(std::move(playerData)),
          m_onBack(std::move(onBack)),
          m_backMissionNumber(backMissionNumber),
          m_workDatas(std::move(workDatas)),
          m_onUpdateSelectionWorkPlayLog(std::move(onUpdateSelectionWorkPlayLog)),
          m_missionDatas(std::move(missionDatas)) {}

    const MyProject::WorkId& WorkId() const { return m_workId; }
    // Carried unchanged into every mission select record that mission select builds.
    const std::string& WorkCategoryColorId() const { return m_workCategoryColorId; }
    bool IsClearMission() const { return m_isClearMission; }
    // 1 when no cleared mission was passed.
    MissionNumber ClearMissionNumber() const { return m_clearMissionNumber; }
    // The cleared mission already had a chosen seal before this play.
    bool IsAlreadyAffixSeal() const { return m_isAlreadyAffixSeal; }
    // -1 when no old seal was passed.
    int OldSealId() const { return m_oldSealId; }
    bool IsSkipTween() const { return m_isSkipTween; }
    bool IsSkipSpeechWorkName() const { return m_isSkipSpeechWorkName; }
    const std::vector<std::string>& CompletedAchievementIds() const { return m_completedAchievementIds; }
    const std::shared_ptr<MyProject::PlayerData>& PlayerData() const { return m_playerData; }
    const std::function<void()>& OnBack() const { return m_onBack; }
    const std::optional<MissionNumber>& BackMissionNumber() const { return m_backMissionNumber; }
    // The work list that led here; may be empty.
    const std::vector<const WorkData*>& WorkDatas() const { return m_workDatas; }
    const OnUpdateSeal& OnUpdateSelectionWorkPlayLog() const { return m_onUpdateSelectionWorkPlayLog; }
    const std::vector<std::shared_ptr<MissionData>>& MissionDatas() const { return m_missionDatas; }
    // The tenth mission was cleared and had no chosen seal before (a replay of a tenth mission whose seal
    // was never chosen counts again).
    bool IsFirstClearedLastMission() const { return m_isClearMission && m_clearMissionNumber.Value() == 10 && !m_isAlreadyAffixSeal; }

private:
    MyProject::WorkId m_workId;
    std::string m_workCategoryColorId;
    bool m_isClearMission = false;
    MissionNumber m_clearMissionNumber{1};
    bool m_isAlreadyAffixSeal = false;
    int m_oldSealId = -1;
    bool m_isSkipTween = false;
    bool m_isSkipSpeechWorkName = false;
    std::vector<std::string> m_completedAchievementIds;
    std::shared_ptr<MyProject::PlayerData> m_playerData;
    std::function<void()> m_onBack;
    std::optional<MissionNumber> m_backMissionNumber;
    std::vector<const WorkData*> m_workDatas;
    OnUpdateSeal m_onUpdateSelectionWorkPlayLog;
    std::vector<std::shared_ptr<MissionData>> m_missionDatas;
};

}  // namespace MyProject
