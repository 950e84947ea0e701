#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"

namespace MyProject {
class ColumnRowData;
class WorkMixPatternSetupData;
class WorkRow;
class WorkRowTables;
class WorkSelectSameSprite1Master;
class WorkTaskChoiceCountPatternMaster;
}  // namespace MyProject

// The task rows of the same-pair boards (a board size and the patterns a task draws from) and the
// board's buttons.
namespace MyProject::SamePairTasks {

// "<work>: <task table> task <id>", where a refusal of a task row starts.
std::string TaskWhere(const WorkRow& row, int taskId);
// Refuses a board size outside 2 to most.
void CheckBoardSize(const std::string& where, int n, int most);

// Every task row of the row's "tasks": a board size outside 2 to most or a task without patterns is
// refused, naming the work, the table and the task; then checkPattern(buttons, pattern id, where) for
// each pattern of the task, where naming the pattern too for its own refusals.
void Check(WorkRowTables& tables, int most, const std::function<void(int, int, const std::string&)>& checkPattern);

// The task's row (of the pattern boards, or of the picture board); InvalidOperationException naming
// the work, the task and the table when there is none.
template <class Task>
const Task& Find(const WorkMixPatternSetupData& data);
extern template const WorkTaskChoiceCountPatternMaster& Find(const WorkMixPatternSetupData&);
extern template const WorkSelectSameSprite1Master& Find(const WorkMixPatternSetupData&);

// n copies of the source at the places of a layout for n from the app-wide deck without the choice
// layouts that read badly, spacing apart; InvalidOperationException when the deck has none.
std::vector<ChoiceButtonComponent*> LayOut(ChoiceButtonComponent* source, int n, const ColumnRowData& most, float spacing, const std::string& workId);

}  // namespace MyProject::SamePairTasks
