#pragma once
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

namespace MyProject::SentenceWrite {

// The load check of a sentence source: every pattern the task rows name is in the pattern table and
// builds its task in each of the `orders` it may be shown in. A task without patterns, a missing
// pattern or a row the source cannot build throws MasterDataException naming the table and the row.
template <class Row, class Build>
void CheckPatterns(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath, const MasterTableObject<Row>& patterns,
                   const std::string& patternsPath, int orders, Build build) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksPath + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no pattern");
        for (int id : task.PatternIds()) {
            const Row* row = TaskPatternRows::Find(patterns, id);
            if (!row) throw MasterDataException(where + "no pattern " + std::to_string(id) + " in " + patternsPath);
            for (int order = 0; order < orders; ++order) {
                try {
                    build(*row, Draw{order});
                } catch (const Platform::ArgumentException& e) {
                    throw MasterDataException(patternsPath + " pattern " + std::to_string(id) + ": " + e.what());
                }
            }
        }
    }
}

}  // namespace MyProject::SentenceWrite
