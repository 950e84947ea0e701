#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"

namespace MyProject {
class ColumnRowData;
class WorkMixPatternSetupData;
class WorkRowTables;
class WorkTaskChoiceCountPatternMaster;
}  // namespace MyProject

// The task rows of the same-pair boards (a board size and the patterns a task draws from) and the
// board's buttons.
namespace MyProject::SamePairTasks {

// Every task row of the row's "tasks": a board size outside 2 to most or a task without patterns is
// refused, naming the work, the table and the task; then checkPattern(buttons, pattern id, where) for
// each pattern of the task, where naming the pattern too for its own refusals.
void Check(WorkRowTables& tables, int most, const std::function<void(int, int, const std::string&)>& checkPattern);

// The task's row; InvalidOperationException naming the work, the task and the table when there is none.
const WorkTaskChoiceCountPatternMaster& Find(const WorkMixPatternSetupData& data);

// n copies of the source at the places of a layout for n from the app-wide deck without the choice
// layouts that read badly, spacing apart; InvalidOperationException when the deck has none.
std::vector<ChoiceButtonComponent*> LayOut(ChoiceButtonComponent* source, int n, const ColumnRowData& most, float spacing, const std::string& workId);

}  // namespace MyProject::SamePairTasks
