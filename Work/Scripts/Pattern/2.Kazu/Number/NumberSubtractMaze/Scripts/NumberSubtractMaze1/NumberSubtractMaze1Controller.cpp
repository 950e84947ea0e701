#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMaze1/NumberSubtractMaze1Controller.h"
#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionMaze/Common/NumberAdditionMazeWorks.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/Frame/GridMazeWorkFrame.h"

namespace MyProject::NumberSubtractMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractMaze1Controller, NumberSubtractMaze1Controller);

std::vector<const WorkNumberSubtract1PatternMaster*> NumberSubtractMaze1Controller::Pool(const WorkTaskMazeMaster& task, const Formulas& formulas) {
    return NumberAdditionMazeWorks::Kept(
        formulas, [&](const WorkNumberSubtract1PatternMaster& formula) { return NumberAdditionMazeWorks::Contains(task.PatternIds(), formula.FirstNumber()); });
}

void NumberSubtractMaze1Controller::Validate(const MasterTableObject<WorkTaskMazeMaster>& tasks, const std::string& tableName, const Formulas& formulas,
                                             const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(tasks, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        const size_t pool = Pool(task, formulas).size();
        for (const WorkGridMaze1PatternMaster* grid : sized)
            if (pool < static_cast<size_t>(grid->CellCount()))
                throw Platform::InvalidOperationException(where + std::to_string(pool) + " subtractions for a maze of " + std::to_string(grid->CellCount()) +
                                                          " cells");
    });
}

Platform::Task<> NumberSubtractMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto tasks = WorkTaskMazeMaster::LoadTableObject(m_masterTable);
    const auto formulas = Formulas::Load(m_formulaMasterTable);
    Validate(*tasks, m_masterTable, *formulas, *WorkGridMaze1PatternMasterTableObject::Load(m_coreController->m_gridPatternMasterTable));
    const WorkTaskMazeMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(m_masterTable + ": no task row for task id " + std::to_string(setupData.TaskId()));
    const std::vector<const WorkNumberSubtract1PatternMaster*> pool = Pool(*task, *formulas);
    co_await m_coreController->SetupAsync(setupData, *task, pool);
}

}  // namespace MyProject::NumberSubtractMaze1
