#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::NumberSubtractLeftNumberPick {

Problem Pick(const std::string& masterTable, const std::string& patternMasterTable, int taskId) {
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(masterTable);
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
    if (!task) throw Platform::InvalidOperationException("subtraction work: no task row for task id " + std::to_string(taskId) + " in " + masterTable);
    const int firstNumber = UsedPatternIds::GetUnusedPatternId(*task);
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(patternMasterTable);
    std::vector<const WorkNumberSubtract1PatternMaster*> rows;
    for (const WorkNumberSubtract1PatternMaster& row : problems->All())
        if (row.LeftNumber() == firstNumber) rows.push_back(&row);
    if (rows.empty())
        throw Platform::InvalidOperationException("subtraction work: no subtraction row with left number " + std::to_string(firstNumber) + " in " +
                                                  patternMasterTable + " (task " + std::to_string(taskId) + ")");
    const WorkNumberSubtract1PatternMaster& row = *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
    return Problem{row.LeftNumber(), row.RightNumber(), row.ResultNumber(), row.Numbers()};
}

}  // namespace MyProject::NumberSubtractLeftNumberPick
