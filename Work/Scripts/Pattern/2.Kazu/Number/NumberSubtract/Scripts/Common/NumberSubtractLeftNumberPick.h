#pragma once
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
class WorkNumberSubtract1PatternMaster;
template <class Row>
class MasterTableObject;
template <class Row>
class WorkNumberPatternMasterTableObject;
}  // namespace MyProject

// How the playing-card and how-many-remain works choose a task's subtraction: the task row by task id,
// a left number of its pattern ids not drawn yet in this work scene, and a random subtraction row with
// that left number. A lookup that finds nothing throws, so the host reports the task that cannot be set up.
namespace MyProject::NumberSubtractLeftNumberPick {

// The card screens share this shape with the card additions.
using Problem = NumberTrumpProblem::Problem;

// From the row's tables "tasks" (task rows) and "problems" (subtraction rows).
Problem Pick(const WorkMixPatternSetupData& setupData);
// Pick again while it gives a subtraction this work scene asked (AskedInScene::DrawNew): a task row of
// two left numbers has a few subtractions each, which a mission of five would otherwise ask twice.
Problem PickNew(const WorkMixPatternSetupData& setupData);
// The same from tables already read; the names are for the messages.
// InvalidOperationException naming the task or the left number that has no row.
Problem Pick(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
             const WorkNumberPatternMasterTableObject<WorkNumberSubtract1PatternMaster>& problems, const std::string& problemsName, int taskId);
Problem PickNew(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                const WorkNumberPatternMasterTableObject<WorkNumberSubtract1PatternMaster>& problems, const std::string& problemsName, int taskId);

}  // namespace MyProject::NumberSubtractLeftNumberPick
