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
class WorkDatas;

// Entry record of mission select. After a clear it names the work and the cleared mission; what the
// opener does not have stays none. The parameterless record opens mission select plainly.
struct MissionSelectSceneData final {
    static constexpr const char* TypeName = "MissionSelectSceneData";

    MissionSelectSceneData() = default;
    MissionSelectSceneData(std::shared_ptr<MyProject::PlayerData> playerData, MyProject::WorkId workId, std::optional<int> workCategoryColorId,
                           std::vector<std::shared_ptr<MissionData>> missionDatas, std::function<void()> onBack, bool isSkipSpeechWorkName,
                           std::shared_ptr<MyProject::WorkDatas> workDatas, std::optional<MissionNumber> clearMissionNumber,
                           std::optional<MissionNumber> backMissionNumber, std::optional<int> oldSealId, bool isSkipTween,
                           std::function<void()> onUpdateSelectionWorkPlayLog, std::vector<std::string> completedAchievementIds)
        : PlayerData(std::move(playerData)),
          WorkId(std::move(workId)),
          WorkCategoryColorId(workCategoryColorId),
          MissionDatas(std::move(missionDatas)),
          OnBack(std::move(onBack)),
          IsSkipSpeechWorkName(isSkipSpeechWorkName),
          WorkDatas(std::move(workDatas)),
          ClearMissionNumber(clearMissionNumber),
          BackMissionNumber(backMissionNumber),
          OldSealId(oldSealId),
          IsSkipTween(isSkipTween),
          OnUpdateSelectionWorkPlayLog(std::move(onUpdateSelectionWorkPlayLog)),
          CompletedAchievementIds(std::move(completedAchievementIds)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    MyProject::WorkId WorkId;
    std::optional<int> WorkCategoryColorId;
    std::vector<std::shared_ptr<MissionData>> MissionDatas;
    std::function<void()> OnBack;
    bool IsSkipSpeechWorkName = false;
    std::shared_ptr<MyProject::WorkDatas> WorkDatas;
    std::optional<MissionNumber> ClearMissionNumber;
    std::optional<MissionNumber> BackMissionNumber;
    std::optional<int> OldSealId;
    bool IsSkipTween = false;
    std::function<void()> OnUpdateSelectionWorkPlayLog;
    std::vector<std::string> CompletedAchievementIds;
};

}  // namespace MyProject
