/*
 * Refuses a task table in which a task id repeats, and reads from the mission rows which task ids
 * a work plays under the setup's pattern. The header's templates run the first before each lookup
 * and use the second to pick out a work's own rows.
 */
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

#include <unordered_set>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::KanaTaskTable {

void CheckUniqueTaskIds(const std::vector<int>& ids, const std::string& name) {
    std::unordered_set<int> seen;
    for (int id : ids) {
        if (seen.insert(id).second) continue;
        constexpr std::string_view kFolder = "Master/";
        // "Master/Foo" is reported as "Foo"; a name without the folder stays whole.
        const std::string table = name.starts_with(kFolder) ? name.substr(kFolder.size()) : name;
        const std::string line = MasterTableDetail::DuplicateKeyLine(table, "taskId");
        MasterTableDetail::LogError(line);
        throw MasterDuplicateKeyException(line + " (taskId = " + std::to_string(id) + ")");
    }
}

std::vector<int> PlayedTaskIds(const WorkMixPatternSetupData& setupData) {
    std::vector<int> ids;
    const std::string& work = setupData.WorkId().Value();
    const std::string& pattern = setupData.Row().Id();
    // The search through ids keeps first-seen order: missions with tasks 3, 1, 3 give 3, 1.
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All())
        if (task.WorkId() == work && task.PatternId() == pattern && std::find(ids.begin(), ids.end(), task.TaskId()) == ids.end())
            ids.push_back(task.TaskId());
    return ids;
}

}  // namespace MyProject::KanaTaskTable
