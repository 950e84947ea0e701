/*
 * Ties one kind of subtraction maze to the shared maze setup: the class supplies the task row
 * type, the formula row type and the test that joins them, and its fields supply the core and the
 * two table paths. SetupAsync passes all of this on and keeps no state of its own.
 */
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

namespace MyProject::NumberSubtractUpToNineteenMaze1 {

// The maze of subtraction up to nineteen: the subtractions with a first number and a result of the task row.
class NumberSubtractUpToNineteenMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskRow = WorkNumberSubtractUpToNineteenMaze1Master;
    using Formula = WorkNumberSubtract1PatternMaster;
    // The second number is not tested. With first numbers 12 and 13 and the result 8, the row 12 -
    // 4 = 8 is kept, while 12 - 5 = 7 is dropped for its result.
    static bool Keeps(const TaskRow& task, const Formula& formula) {
        return NumberSubtractMazeWorks::Contains(task.FirstNumbers(), formula.FirstNumber()) && NumberSubtractMazeWorks::Contains(task.ResultNumbers(), formula.ResultNumber());
    }

    // Returns the shared setup's task as it is, without awaiting it here. The core reference must
    // be set beforehand, as it is dereferenced at once.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override {
        return NumberSubtractMazeWorks::SetupAsync<NumberSubtractUpToNineteenMaze1Controller>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
    }

    Platform::Ref<NumberSubtractMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberSubtractUpToNineteenMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberSubtractUpToNineteenMaze1
