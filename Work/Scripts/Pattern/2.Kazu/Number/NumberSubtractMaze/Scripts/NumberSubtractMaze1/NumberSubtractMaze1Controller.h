#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMazeCore1/NumberSubtractMazeCore1Controller.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkNumberSubtract1PatternMaster;
class WorkTaskMazeMaster;
template <class Row>
class WorkNumberPatternMasterTableObject;

namespace NumberSubtractMaze1 {
// The subtraction maze of the common maze task rows: their pattern ids are the first numbers a task's
// subtractions may start from.
class NumberSubtractMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Formulas = WorkNumberPatternMasterTableObject<WorkNumberSubtract1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The formula rows, in table order, whose first number is a pattern id of the task.
    static std::vector<const WorkNumberSubtract1PatternMaster*> Pool(const WorkTaskMazeMaster& task, const Formulas& formulas);
    // InvalidOperationException "<table> task <id>: ..." for a row without stored grids of its size or
    // whose pool is smaller than the cells of one of them (every cell shows a formula of its own).
    static void Validate(const MasterTableObject<WorkTaskMazeMaster>& tasks, const std::string& tableName, const Formulas& formulas,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<NumberSubtractMazeCore1Controller> m_coreController;
    std::string m_masterTable;
    std::string m_formulaMasterTable;
    PLATFORM_FIELDS(NumberSubtractMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};
}  // namespace NumberSubtractMaze1

}  // namespace MyProject
