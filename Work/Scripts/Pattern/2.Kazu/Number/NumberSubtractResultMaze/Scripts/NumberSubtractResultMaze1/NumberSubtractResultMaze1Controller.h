#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMazeWorks.h"

namespace MyProject::NumberSubtractResultMaze1 {

// The subtraction result maze of two numbers: the number taken is one of the task's.
class NumberSubtractResultMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Formula = WorkNumberSubtract1PatternMaster;
    static bool Takes(const std::vector<int>& seconds, const Formula& formula) {
        return NumberSubtractResultMazeWorks::Contains(seconds, formula.SecondNumber());
    }

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override {
        return NumberSubtractResultMazeWorks::SetupAsync<NumberSubtractResultMaze1Controller>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
    }

    Platform::Ref<NumberSubtractResultMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberSubtractResultMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberSubtractResultMaze1
