#pragma once
#include <string>
#include <vector>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"

namespace MyProject::Crossword {

// The crossword picker: one list of the answer characters handed out, shared by every crossword work
// and grade and kept for the whole run of the app (a new work scene does not empty it).
namespace UsedCharacters {

// A random row of the grade whose stored answer is not in the list; when none is left the list keeps
// only its last answer, then nothing. The row's answer joins the list. A grade without rows throws
// InvalidOperationException naming it.
const WorkCrosswordPatternMaster& Get(const WorkCrosswordPatternMasterTableObject& table, int grade);

// What the run has handed out so far, oldest first (tests).
const std::vector<std::string>& Used();

}  // namespace UsedCharacters

// A task table whose grades all have crosswords: a grade named by a task and by no pattern row is
// refused with MasterDataException naming the table, the task and the grade.
void CheckGrades(const WorkCrossword1MasterTableObject& tasks, const std::string& tasksName, const WorkCrosswordPatternMasterTableObject& patterns);

}  // namespace MyProject::Crossword
