#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
class WorkVerbPatternMaster;

// What the sentence-building works draw alike: a verb sentence of the task and, for the two choice
// screens, one wrong verb sentence beside it.
namespace SentenceCreate {

using TaskTable = MasterTableObject<WorkTaskPatternMaster>;

// Every verb id of every task names a row of the verb table; with needsWrong each such verb also
// names at least one other row among its wrong verbs, as two choices are always laid out.
// InvalidOperationException naming the table, the task and the verb otherwise.
void ValidateTasks(const TaskTable& tasks, const std::string& tableName, bool needsWrong);

// The verb of the setup's task: an id of its row not drawn yet in this work scene, its tasks checked
// once per work scene.
const WorkVerbPatternMaster& DrawVerb(const WorkMixPatternSetupData& setupData, bool needsWrong);

// The rows the verb names as wrong, itself and unknown ids left out, in table order.
std::vector<const WorkVerbPatternMaster*> WrongPool(const WorkVerbPatternMaster& verb);

// One random row of the pool and the verb, shuffled.
std::vector<const WorkVerbPatternMaster*> Choices(const WorkVerbPatternMaster& verb);

}  // namespace SentenceCreate

}  // namespace MyProject
