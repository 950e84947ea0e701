/*
 * Draws a problem whose left number is not below the row's start number and passes both to the
 * core controller. The tables come from the work row, the problems are filtered first, and the
 * draw then runs on the filtered pool through the row picker's check for new problems.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionDraw/NumberAdditionDraw4/NumberAdditionDraw4Controller.h"
#include <vector>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionDraw::NumberAdditionDraw4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionDraw4Controller, NumberAdditionDraw4Controller);

Platform::Task<> NumberAdditionDraw4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const int startNumber = setupData.Row().Int("start_number");
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkNumberAddition3Master>("tasks");
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
    // The hops can only start from a left number on the line.
    std::vector<WorkNumberAddition1PatternMaster> onTheLine;
    // The start number itself counts as on the line: with a start of 10, a left number of 10 stays
    // and 9 is dropped.
    for (const WorkNumberAddition1PatternMaster& row : problems.All())
        if (row.LeftNumber() >= startNumber) onTheLine.push_back(row);
    const Picker::Problems pool(std::move(onTheLine));
    // A task row's few totals give the same problem again; the mission asks each once.
    const WorkNumberAddition1PatternMaster problem = NumberAdditionRowPicker::DrawNewProblem([&] { return Picker::Pick(tasks.All(), pool, setupData.TaskId()); });
    // The core gets the same start number that filtered the pool; a different one could put the
    // left number off the line.
    co_await m_coreController->SetupAsync(setupData, problem, startNumber);
}

}  // namespace MyProject::NumberAdditionDraw::NumberAdditionDraw4
