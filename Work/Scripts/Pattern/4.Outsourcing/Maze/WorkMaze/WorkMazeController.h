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
class MazeTaskMaster;

// The host of a plain maze task: shows the task's title, places its maze template and answers at the goal.
class WorkMazeController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr const char* BasePath = "Work/Maze/Maze/";

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    MazeController* CurrentMazeController() const { return _currentMazeController.Get(); }
    // The task table in place of the one m_masterTable names.
    void SetMasterTable(std::shared_ptr<const MasterTableObject<MazeTaskMaster>> table) { m_table = std::move(table); }

private:
    Platform::Ref<MazeController> _currentMazeController;
    bool loadFromMaster = true;
    std::string m_masterTable;  // resource path of the task table
    std::shared_ptr<const MasterTableObject<MazeTaskMaster>> m_table;
    PLATFORM_FIELDS(WorkMazeController, _currentMazeController, loadFromMaster, m_masterTable)
};

}  // namespace MyProject
