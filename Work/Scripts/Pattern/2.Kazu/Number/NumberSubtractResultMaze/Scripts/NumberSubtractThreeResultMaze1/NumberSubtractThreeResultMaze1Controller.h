/*
 * Describes the result maze whose subtractions take away two numbers: it names the formula row
 * type, gives the test a row must pass, and holds the core and the paths of the task and formula
 * tables.
 */
#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMazeWorks.h"

namespace MyProject::NumberSubtractThreeResultMaze1 {

// The subtraction result maze of three numbers: both numbers taken are the task's.
class NumberSubtractThreeResultMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Formula = WorkNumberSubtractThree1PatternMaster;
    // The two numbers are checked one by one and may be equal. With 2 and 3 in the list, 9 - 2 - 3
    // and 9 - 2 - 2 pass, but 9 - 2 - 4 does not.
    static bool Takes(const std::vector<int>& seconds, const Formula& formula) {
        return NumberSubtractResultMazeWorks::Contains(seconds, formula.SecondNumber()) && NumberSubtractResultMazeWorks::Contains(seconds, formula.ThirdNumber());
    }

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override {
        return NumberSubtractResultMazeWorks::SetupAsync<NumberSubtractThreeResultMaze1Controller>(*m_coreController, setupData, m_masterTable, m_formulaMasterTable);
    }

    // The same core type serves two-number and three-number mazes, as it handles formulas through
    // their common interface.
    Platform::Ref<NumberSubtractResultMazeCore1Controller> m_coreController;
    std::string m_masterTable;         // resource path of the task table
    std::string m_formulaMasterTable;  // resource path of the formula rows
    PLATFORM_FIELDS(NumberSubtractThreeResultMaze1Controller, m_coreController, m_masterTable, m_formulaMasterTable)
};

}  // namespace MyProject::NumberSubtractThreeResultMaze1
