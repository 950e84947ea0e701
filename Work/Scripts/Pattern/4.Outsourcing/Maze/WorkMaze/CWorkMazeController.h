#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Maze/MazeController.h"

namespace MyProject {

class IWorkMixScene;
class CmazeTaskMaster;

// The host of a condition-maze task (its route must pass the template's must-pass nodes): title, maze template,
// answer at the goal.
class CWorkMazeController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr const char* BasePath = "Work/Maze/ConditionMaze/";

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    MazeController* CurrentMazeController() const { return _currentMazeController.Get(); }
    // The task table in place of the one m_masterTable names.
    void SetMasterTable(std::shared_ptr<const MasterTableObject<CmazeTaskMaster>> table) { m_table = std::move(table); }

private:
    Platform::Ref<MazeController> _currentMazeController;
    bool loadFromMaster = true;
    std::string m_masterTable;  // resource path of the task table
    std::shared_ptr<const MasterTableObject<CmazeTaskMaster>> m_table;
    PLATFORM_FIELDS(CWorkMazeController, _currentMazeController, loadFromMaster, m_masterTable)
};

}  // namespace MyProject
