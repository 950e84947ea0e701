#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
}

// What the how-many-fewer works share: a pattern id is the larger group's count (the left number).
namespace MyProject::NumberSubtractFew {

// Where the two numbers are shown: as picture groups, or both on the number line from 1 to 9.
enum class Shown { Pictures, OnLine };

// Every pattern id of every task row must have a problem with that left number, something in the
// smaller group and something fewer (and both numbers on the line when shown there); otherwise
// InvalidOperationException naming the table and the task.
void CheckTasks(const std::vector<WorkTaskPatternMaster>& tasks, const std::string& tableName, const WorkNumberSubtract1PatternMasterTableObject& problems,
                Shown shown = Shown::Pictures);

// The task's row, a left number not drawn yet in this work scene, and a random problem with it. The
// rows are checked first, so bad data fails the first task.
WorkNumberSubtract1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId,
                                             Shown shown = Shown::Pictures);
// The same from tables already read (a work row's).
WorkNumberSubtract1PatternMaster PickProblem(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tableName,
                                             const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId, Shown shown);

// X and Y: two pictures of different groups that number works may use, small or narrow.
enum class PictureSize { Small, SmallWidth };
std::vector<const CommonSpriteMaster*> PickPictures(PictureSize size);

// The row's title with "x" and "y" the two pictures' names, shown and spoken.
void SetTitle(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster& x, const CommonSpriteMaster& y);

}  // namespace MyProject::NumberSubtractFew
