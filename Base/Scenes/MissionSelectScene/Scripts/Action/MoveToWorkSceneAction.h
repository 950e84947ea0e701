#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/MissionSelectScene/Scripts/UI/PlayCountLimitDialog.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class MissionData;
class PlayerData;
class WorkData;

namespace MissionSelect {

// The bridge from a tapped mission to its work scene and back: checks the daily play limit, fades out,
// opens the work with a play-log, a clear and a back callback, and those reopen mission select with what
// just happened.
class MoveToWorkSceneAction final : public Sorvel::CacheableBehaviour {
public:
    // Returns at once; the run owns its state for as long as the work scene holds the callbacks.
    void Run(std::shared_ptr<PlayerData> playerData, std::string workCategoryColorId, const WorkData* workData,
             std::shared_ptr<MissionData> missionData, std::vector<const WorkData*> workDatas, std::function<void()> onBack);
    Platform::Task<void> RunAsync(std::shared_ptr<PlayerData> playerData, std::string workCategoryColorId, const WorkData* workData,
                                  std::shared_ptr<MissionData> missionData, std::vector<const WorkData*> workDatas, std::function<void()> onBack);

    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;
    Platform::Ref<PlayCountLimitDialog> m_playCountLimitDialog;

private:
    PLATFORM_FIELDS(MoveToWorkSceneAction, m_playerRestTimeChecker, m_playCountLimitDialog)
};

}  // namespace MissionSelect
}  // namespace MyProject
