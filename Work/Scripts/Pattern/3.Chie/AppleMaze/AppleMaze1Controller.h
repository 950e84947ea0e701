#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class WorkAppleMaze1Master;
class WorkGridMaze1PatternMasterTableObject;

// A stored-layout grid maze whose road shows one picture and every other cell another; the child
// traces the road of the named picture to the goal.
class AppleMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkAppleMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the row's; the task table is checked against the grids.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids);
    // InvalidOperationException naming the table and the first task whose size has no stored grid or
    // whose picture id the catalogue lacks (the road's also needs a name and a voice for the title).
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;

private:
    std::string m_masterTable = "the given task table";  // the row's path, for messages
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> m_grids;

public:
    PLATFORM_FIELDS(AppleMaze1Controller, m_coreController, m_mazeCellSource)
};

}  // namespace MyProject
