/*
 * Draws the verb of a task and the wrong verbs that can stand beside it. DrawVerb hands
 * ValidateTasks to the task search as its check, and that check uses the same WrongPool from which
 * Choices later picks. Results are references or pointers to rows of the verb table, so callers
 * can tell the right verb by its address.
 */
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/Common/SentenceCreateVerbs.h"

#include <algorithm>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SentenceCreate {

void ValidateTasks(const TaskTable& tasks, const std::string& tableName, bool needsWrong) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no verb");
        for (int id : task.PatternIds()) {
            const WorkVerbPatternMaster* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
            if (!verb) throw Platform::InvalidOperationException(where + "no verb " + std::to_string(id) + " in Master/work_verb_pattern");
            // Tests the filtered pool, not the raw id list, so a verb that lists only itself or
            // unknown ids fails here as well.
            if (needsWrong && WrongPool(*verb).empty())
                throw Platform::InvalidOperationException(where + "verb " + std::to_string(id) + " \"" + verb->ConnectedText() +
                                                          "\" names no other verb as wrong");
        }
    }
}

const WorkVerbPatternMaster& DrawVerb(const WorkMixPatternSetupData& setupData, bool needsWrong) {
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [needsWrong](const TaskTable& tasks, const std::string& name) { ValidateTasks(tasks, name, needsWrong); });
    // The lookup is dereferenced without a null test; it relies on ValidateTasks having found a
    // row for every id.
    return *WorkVerbPatternMasterTable::FindByVerbPatternId(UsedPatternIds::GetUnusedPatternId(task));
}

std::vector<const WorkVerbPatternMaster*> WrongPool(const WorkVerbPatternMaster& verb) {
    const std::vector<int>& ids = verb.IncorrectVerbPatternIds();
    std::vector<const WorkVerbPatternMaster*> pool;
    // Walking the table instead of the ids gives table order and drops repeats: ids {7, 5, 3, 7,
    // 99} on verb 5 give rows 3 and 7, if 99 has no row.
    for (const WorkVerbPatternMaster& row : WorkVerbPatternMasterTable::All())
        if (&row != &verb && std::find(ids.begin(), ids.end(), row.VerbPatternId()) != ids.end()) pool.push_back(&row);
    return pool;
}

std::vector<const WorkVerbPatternMaster*> Choices(const WorkVerbPatternMaster& verb) {
    // The pool must not be empty, which DrawVerb has checked only with needsWrong set.
    return Sorvel::EnumerableExtensionMethods::RandomElements2(WrongPool(verb), &verb, 2);
}

}  // namespace MyProject::SentenceCreate
