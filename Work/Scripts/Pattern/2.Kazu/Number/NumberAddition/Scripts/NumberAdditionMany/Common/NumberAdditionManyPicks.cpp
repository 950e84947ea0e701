/*
 * Draws the addition for a how-many-more task and refuses task rows that could not be played.
 * PickProblem finds the task row, has CheckTaskRow test all its totals against the addition table,
 * and only then draws a total and an addition with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"
#include <algorithm>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"

namespace MyProject::NumberAdditionMany {

namespace Picker = NumberAdditionProblemPicker;

void CheckTaskRow(const WorkTaskPatternMaster& row, const WorkNumberAddition1PatternMasterTableObject& problems, const std::string& masterTable,
                  const AnswerRule& isAnswerable) {
    const std::string task = masterTable + " task " + std::to_string(row.TaskId());
    if (row.PatternIds().empty()) throw Platform::InvalidOperationException(task + ": no total");
    for (int total : row.PatternIds()) {
        // Only the existence of an addition matters here, so the search stops at the first match.
        const bool found = std::any_of(problems.All().begin(), problems.All().end(), [&](const auto& p) { return p.TotalNumber() == total; });
        if (!found) {
            throw Platform::InvalidOperationException(task + ": no addition makes the total " + std::to_string(total));
        }
        // An empty std::function converts to false; without a rule, only the existence of each
        // total is checked.
        if (!isAnswerable) continue;
        // The later draw may take any addition with this total, so all of them must pass: for a
        // total of 5, a failing 1 + 4 throws even if 2 + 3 is fine.
        for (const WorkNumberAddition1PatternMaster& p : problems.All()) {
            if (p.TotalNumber() != total || isAnswerable(p)) continue;
            throw Platform::InvalidOperationException(task + ": " + std::to_string(p.LeftNumber()) + " + " + std::to_string(p.RightNumber()) + " = " +
                                                      std::to_string(total) + " has no right answer among its choices");
        }
    }
}

WorkNumberAddition1PatternMaster PickProblem(const WorkMixPatternSetupData& setupData, const AnswerRule& isAnswerable) {
    WorkRowTables& tables = setupData.Tables();
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
    const WorkTaskPatternMaster& row = Picker::FindTaskRow(tables.Get<WorkTaskPatternMaster>("tasks").All(), setupData.TaskId());
    // Every total of the row, not only the one drawn now, so a bad row fails on its first task.
    CheckTaskRow(row, problems, setupData.Row().TablePath("tasks"), isAnswerable);
    // The draw is handed over as a function, so DrawNewProblem decides when it runs; a total is
    // drawn first, then an addition that makes it.
    return NumberAdditionRowPicker::DrawNewProblem([&] { return Picker::PickByTotal(problems, Picker::DrawPatternId(row.PatternIds())); });
}

}  // namespace MyProject::NumberAdditionMany
