/*
 * Resolves verb ids to rows and validates the task table that the verb works draw from.
 * FindTaskRow hands KanaTaskTable a callback that runs Check over the table and then the optional
 * row check; ChooseVerb later draws an id from the returned row and resolves it through VerbOf.
 * Failures throw InvalidOperationException, its text led by the place that the caller passed down.
 */
#include "Work/Scripts/Pattern/1.Moji/Verb/Scripts/Common/VerbTask.h"

#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::VerbTask {

const WorkVerbPatternMaster& VerbOf(int id, const std::string& where) {
    const WorkVerbPatternMaster* verb = WorkVerbPatternMasterTable::FindByVerbPatternId(id);
    if (!verb) throw Platform::InvalidOperationException(where + "no verb of id " + std::to_string(id));
    return *verb;
}

void Check(const Table& table, const std::string& tableName, const VerbCheck& check) {
    for (const WorkVerb2Master& row : table) {
        const std::string where = tableName + ": task " + std::to_string(row.TaskId()) + ": ";
        // The verb picker has nothing to draw from an empty list.
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no verb");
        for (int id : row.PatternIds()) {
            const WorkVerbPatternMaster& verb = VerbOf(id, where);
            // The prefix grows at each level, so a check adds only its complaint: table path "T",
            // task 3 and verb 12 give "T: task 3: verb 12 (its text): ".
            if (check) check(verb, where + "verb " + std::to_string(id) + " (" + verb.Text() + "): ");
        }
    }
}

const WorkVerb2Master& FindTaskRow(const WorkMixPatternSetupData& setupData, const VerbCheck& check,
                                   const std::function<void(const WorkVerb2Master&, const std::string&)>& rowCheck) {
    return KanaTaskTable::FindTaskRow<WorkVerb2Master>(setupData, [&](const Table& table, const std::string& path) {
        // Check goes first, so rowCheck may rely on a non-empty id list whose ids all resolve to
        // verbs.
        Check(table, path, check);
        if (rowCheck)
            for (const WorkVerb2Master& row : table) rowCheck(row, path + ": task " + std::to_string(row.TaskId()) + ": ");
    });
}

const WorkVerbPatternMaster& ChooseVerb(const WorkVerb2Master& row) { return VerbOf(UsedPatternIds::GetUnusedPatternId(row), ""); }

std::vector<std::string> CharactersOf(const WorkVerbPatternMaster& verb) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(verb.Text()); }

}  // namespace MyProject::VerbTask
