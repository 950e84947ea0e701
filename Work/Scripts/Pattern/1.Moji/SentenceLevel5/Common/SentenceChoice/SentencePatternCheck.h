#pragma once
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::SentenceChoice {

// Every pattern id the task rows name has a row in patterns, and fault(patterns, row) finds nothing
// wrong with it (an empty text); otherwise MasterDataException naming the tables and the row.
template <class Row, class Fault>
void CheckPatternRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath, const MasterTableObject<Row>& patterns,
                      const std::string& patternsPath, Fault fault) {
    for (const WorkTaskPatternMaster& task : tasks) {
        if (task.PatternIds().empty()) throw MasterDataException(tasksPath + " task " + std::to_string(task.TaskId()) + ": no pattern");
        for (int id : task.PatternIds()) {
            const Row* row = TaskPatternRows::Find(patterns, id);
            if (!row)
                throw MasterDataException(tasksPath + " task " + std::to_string(task.TaskId()) + ": " + patternsPath + " has no row " + std::to_string(id));
            if (const std::string why = fault(patterns, *row); !why.empty())
                throw MasterDataException(patternsPath + " row " + std::to_string(id) + ": " + why);
        }
    }
}

// The same for the tables of one work row, the refusal led by the work row's id.
template <class Row, class Fault>
void CheckWorkPatternRows(const std::string& workRowId, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath,
                          const MasterTableObject<Row>& patterns, const std::string& patternsPath, Fault fault) {
    try {
        CheckPatternRows(tasks, tasksPath, patterns, patternsPath, fault);
    } catch (const MasterDataException& e) {
        throw MasterDataException(workRowId + ": " + e.what());
    }
}

// The row of that id; MasterDataException naming the table when it has none.
template <class Row>
const Row& PatternRow(const MasterTableObject<Row>& patterns, const std::string& patternsPath, int patternId) {
    const Row* row = TaskPatternRows::Find(patterns, patternId);
    if (!row) throw MasterDataException(patternsPath + " has no row " + std::to_string(patternId));
    return *row;
}

}  // namespace MyProject::SentenceChoice
