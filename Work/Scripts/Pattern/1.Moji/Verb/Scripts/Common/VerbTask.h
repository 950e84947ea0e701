#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Verb/Master/Generated/Scripts/Runtime/WorkVerb2Master.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkVerbPatternMaster;

// The task row and the verb of a movement-word work: every verb work draws its verb the same way.
namespace VerbTask {

using Table = MasterTableObject<WorkVerb2Master>;
// A work's own check of one verb a task row names; throws naming `where`.
using VerbCheck = std::function<void(const WorkVerbPatternMaster& verb, const std::string& where)>;

// The verb row of an id; none: InvalidOperationException naming where and the id.
const WorkVerbPatternMaster& VerbOf(int id, const std::string& where);

// Every task row names at least one verb, every id a verb of the verb table, and every verb passes
// check; the first fault throws, naming the table and the task.
void Check(const Table& table, const std::string& tableName, const VerbCheck& check = {});

// The row's "tasks" row of the setup's task, checked once per work scene with Check(check) and then
// with rowCheck (a work's check of whole task rows, may be empty).
const WorkVerb2Master& FindTaskRow(const WorkMixPatternSetupData& setupData, const VerbCheck& check = {},
                                   const std::function<void(const WorkVerb2Master&, const std::string&)>& rowCheck = {});

// A verb of the row not drawn yet in this work scene.
const WorkVerbPatternMaster& ChooseVerb(const WorkVerb2Master& row);

// The verb's characters, one string each.
std::vector<std::string> CharactersOf(const WorkVerbPatternMaster& verb);

}  // namespace VerbTask

}  // namespace MyProject
