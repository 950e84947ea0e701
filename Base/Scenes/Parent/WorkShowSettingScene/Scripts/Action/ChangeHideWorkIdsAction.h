#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class PlayerData;
class WorkMaster;
}  // namespace MyProject

namespace MyProject::WorkShowSetting {

// Back of the work show setting: a list that leaves no listed work shown is refused, an unchanged list
// leaves at once, a changed one is saved sorted first; a refused save keeps the scene and the edits.
class ChangeHideWorkIdsAction final : public Sorvel::CacheableBehaviour {
public:
    // Starts the run and returns; a press while one runs is dropped.
    void Run(std::shared_ptr<PlayerData> playerData, std::vector<const WorkMaster*> workMasters, std::vector<std::string> firstHideWorkIds,
             std::vector<std::string> hideWorkIds, std::function<void()> onBack);

private:
    Platform::Task<void> RunAsync(std::shared_ptr<PlayerData> playerData, std::vector<const WorkMaster*> workMasters,
                                  std::vector<std::string> firstHideWorkIds, std::vector<std::string> hideWorkIds, std::function<void()> onBack);

    Platform::Ref<DialogParent> m_dialogParent;
    bool m_isRunning = false;

public:
    PLATFORM_FIELDS(ChangeHideWorkIdsAction, m_dialogParent)
};

}  // namespace MyProject::WorkShowSetting
