#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

// How every decomposition work chooses its split: the task row by task id, a total not drawn yet in
// the work scene, then a random addition row with it (its left and right numbers are the two parts).
// Both tables are checked when they are loaded, against what the work's screen needs, so a row that
// would leave a task without a right answer fails the load with an error naming that row instead of
// hanging a child's task.
namespace MyProject::NumberDecompose {

// What a screen needs of a split so that its task can be answered.
enum class SplitRule {
    Any,                // the screen answers every split
    SomethingToDrag,    // the cards are the pictures: at least one part above 0
    BothPartsFromOne,   // two colours or two kinds are mixed: each part needs a picture
    TwoSplitsIntoOnes,  // the cards of a total of 2 are 1 and 2: the missing part is one of them
};

// Why the row cannot be asked on the screen, or empty when it can.
std::string SplitFault(const WorkNumberAddition1PatternMaster& row, SplitRule rule);

// One task row as the check reads it.
struct TaskTotals {
    int taskId;
    const std::vector<int>* totals;
};

// MasterDataException naming the table and the row when an addition row breaks the rule, a task row
// has no totals, or a total has no addition row the screen can ask.
void CheckTables(const std::string& taskTable, const std::vector<TaskTotals>& tasks, const std::string& problemTable,
                 const std::vector<WorkNumberAddition1PatternMaster>& problems, SplitRule rule);

// The split of the task: variants 1 to 5 read WorkNumberDeconstructNew1Master rows, 11 to 15
// WorkNumberDeconstructNew2Master rows. InvalidOperationException for a task id without a row.
WorkNumberAddition1PatternMaster PickSplit1(const std::string& masterTable, const std::string& patternMasterTable, int taskId,
                                           SplitRule rule = SplitRule::Any);
WorkNumberAddition1PatternMaster PickSplit2(const std::string& masterTable, const std::string& patternMasterTable, int taskId,
                                           SplitRule rule = SplitRule::Any);

// The same from the work row's tables "tasks" and "splits", held for the work scene and checked on
// its first task.
WorkNumberAddition1PatternMaster PickSplit1(const WorkMixPatternSetupData& setupData, SplitRule rule = SplitRule::Any);
WorkNumberAddition1PatternMaster PickSplit2(const WorkMixPatternSetupData& setupData, SplitRule rule = SplitRule::Any);

}  // namespace MyProject::NumberDecompose
