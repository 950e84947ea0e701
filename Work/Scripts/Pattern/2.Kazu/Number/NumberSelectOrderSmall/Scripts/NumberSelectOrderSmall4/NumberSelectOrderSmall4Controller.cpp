/*
 * Prepares a drag-into-order task for a shared screen: it picks the task's row, sorts its numbers
 * and passes them on with flags for the direction and the tutorial. The numbers go over smallest
 * first in either direction, and the flag alone tells the screen which order is asked.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall4/NumberSelectOrderSmall4Controller.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/Common/NumberSelectOrderSmallRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall1/NumberSelectOrderSmall1Controller.h"

namespace MyProject::NumberSelectOrderSmall4 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrderSmall4Controller, NumberSelectOrderSmall4Controller);

Platform::Task<> NumberSelectOrderSmall4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy lives in this coroutine's frame, so the data outlasts the wait on the screen even
    // if the caller's object goes away sooner.
    const WorkMixPatternSetupData setup = setupData;
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(
        setup, [](const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) { NumberSelectOrderSmallRows::Check(path, rows); });
    std::vector<int> numbers = TaskTable::TaskRow(table.All(), setup).Numbers();
    std::sort(numbers.begin(), numbers.end());
    const bool isLarge = NumberSelectOrderSmall1::IsDescending(setup.TaskId());
    // Tasks 1 and 6 both stand first in their group of five, so the tutorial comes with the
    // ascending direction.
    const bool isDragTutorial = setup.TaskId() == 1 || setup.TaskId() == 6;
    Platform::Task<> screen = m_coreController->SetupAsync(setup, numbers, isLarge, isDragTutorial);
    co_await screen;
}

}  // namespace MyProject::NumberSelectOrderSmall4
