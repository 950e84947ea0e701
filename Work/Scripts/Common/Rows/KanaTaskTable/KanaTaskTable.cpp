#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"

namespace MyProject::KanaTaskTable {

std::vector<int> PlayedTaskIds(const WorkMixPatternSetupData& setupData) {
    std::vector<int> ids;
    const std::string& work = setupData.WorkId().Value();
    const std::string& pattern = setupData.Row().Id();
    for (const WorkMissionMaster& task : WorkMissionMasterTable::All())
        if (task.WorkId() == work && task.PatternId() == pattern && std::find(ids.begin(), ids.end(), task.TaskId()) == ids.end())
            ids.push_back(task.TaskId());
    return ids;
}

}  // namespace MyProject::KanaTaskTable
