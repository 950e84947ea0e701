/*
 * Draws a total from the current task's row and picks two problems, one with that total and one
 * near it, then gives both to the core controller as the right and the wrong formula.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd3/NumberAdditionAnd3Controller.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionAnd3Controller, NumberAdditionAnd3Controller);

namespace {
// The limit holds for the wrong formula as well as the right one, so a drawn 9 is not paired with
// a 10.
constexpr int kTotalsBelow = 10;
}

Platform::Task<> NumberAdditionAnd3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkNumberAddition1Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    const int total = Picker::DrawTotal(Picker::FindTaskRow(tasks->All(), setupData.TaskId()).TotalNumbers());
    // Both formulas come from the problems below ten only.
    const auto [correct, incorrect] = Picker::PickRightAndNearBelow(*problems, total, kTotalsBelow);
    // The picker returns the right problem first and the near one second, and the order is kept
    // here; swapping them would turn the wrong formula into the answer.
    co_await m_coreController->SetupAsync(setupData, correct, incorrect);
}

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd3
