/*
 * Draws the task's formula with a right and a wrong result, then has the core controller build the
 * screen. Both branches await the same controller and differ only in how the formula is handed
 * over.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListen1/NumberFormulaListen1Controller.h"
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/Common/NumberFormulaListenPicker.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberFormulaListen1Controller, NumberFormulaListen1Controller);

Platform::Task<> NumberFormulaListen1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const NumberFormulaListen::Pick pick = NumberFormulaListen::PickFor(setupData);
    if (NumberFormulaListen::IsThreeNumbers(setupData)) {
        // Only a formulas value of "subtract_three" makes it a minus; any other three-number table
        // is spoken as a sum.
        const bool isSubtract = setupData.Row().Is("formulas", "subtract_three");
        const std::vector<int>& numbers = pick.formula->NumbersWithoutResult();
        co_await m_coreController->SetupAsync(setupData, pick.correct, pick.wrong, isSubtract, numbers);
    } else {
        co_await m_coreController->SetupAsync(setupData, pick.correct, pick.wrong, *pick.formula);
    }
}

}  // namespace MyProject
