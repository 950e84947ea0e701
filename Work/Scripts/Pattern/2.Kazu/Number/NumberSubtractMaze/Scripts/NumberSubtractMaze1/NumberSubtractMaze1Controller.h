#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/Common/NumberSubtractMazeWorks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMazeCore1/NumberSubtractMazeCore1Controller.h"

namespace MyProject::NumberSubtractMaze1 {

// The subtraction maze of the common maze task rows: their pattern ids are the first numbers a task's
// subtractions may start from.
class NumberSubtractMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskRow = WorkTaskMazeMaster;
    using Formula = WorkNumberSubtract1PatternMaster;
    static bool Keeps(const TaskRow& task, const Formula& formula) {
        return NumberSubtractMazeWorks::Contains(task.PatternIds(), formula.FirstNumber());
    }

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override {
        return NumberSubtractMazeWorks::SetupAsync<NumberSubtractMaze1Controller>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
    }

    Platform::Ref<NumberSubtractMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberSubtractMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberSubtractMaze1
