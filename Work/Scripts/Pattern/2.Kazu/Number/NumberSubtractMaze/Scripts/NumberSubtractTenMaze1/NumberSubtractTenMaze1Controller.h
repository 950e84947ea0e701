#pragma once
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Master/Generated/Scripts/Runtime/WorkNumberSubtractMazeMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/Common/NumberSubtractMazeWorks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMazeCore1/NumberSubtractMazeCore1Controller.h"

namespace MyProject::NumberSubtractTenMaze1 {

// The maze of subtraction with ten: the subtractions with a first number of the task row, and with a second
// number and a result of its lists where those list any.
class NumberSubtractTenMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskRow = WorkNumberSubtractTenMaze1Master;
    using Formula = WorkNumberSubtract1PatternMaster;
    static bool Keeps(const TaskRow& task, const Formula& formula) {
        return NumberSubtractMazeWorks::Contains(task.FirstNumbers(), formula.FirstNumber()) &&
               NumberSubtractMazeWorks::ContainsOrEmpty(task.SecondNumbers(), formula.SecondNumber()) &&
               NumberSubtractMazeWorks::ContainsOrEmpty(task.ResultNumbers(), formula.ResultNumber());
    }

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override {
        return NumberSubtractMazeWorks::SetupAsync<NumberSubtractTenMaze1Controller>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
    }

    Platform::Ref<NumberSubtractMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberSubtractTenMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberSubtractTenMaze1
