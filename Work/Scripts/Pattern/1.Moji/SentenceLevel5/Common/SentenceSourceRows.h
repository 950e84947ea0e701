#pragma once
#include <functional>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

// What the sentence sources of every sentence kind share: the drawn row and how a row is refused.
namespace MyProject::SentenceLevel5::SentenceSourceRows {

// MasterDataException: the row that cannot make a task, and why.
[[noreturn]] inline void Reject(const std::string& where, const std::string& why) { throw MasterDataException(where + ": " + why); }

// The row of the work row's "patterns" table; `where` names it for a refusal. A missing row is refused.
template <class Row>
const Row& PatternRow(WorkRowTables& tables, int patternId, std::string& where) {
    const std::string& path = tables.Row().TablePath("patterns");
    const Row* row = KanaTaskTable::PatternRowIn(tables.Get<Row>("patterns"), path, patternId);
    where = tables.Row().Id() + ": " + path + " pattern " + std::to_string(patternId);
    if (!row) Reject(where, "no such row");
    return *row;
}

// A source that is one function of the tables and the drawn pattern id.
template <class Interface, class Result>
class FunctionSource final : public Interface {
public:
    using BuildFunction = Result (*)(WorkRowTables&, int);
    explicit FunctionSource(BuildFunction build) : m_build(build) {}
    Result Build(WorkRowTables& tables, int patternId) const override { return m_build(tables, patternId); }

private:
    BuildFunction m_build;
};

// The task row of the setup. Every row any task may draw is built once first (build(patternId)), so a
// row that cannot make a task is refused on the first task, named, and never half-shown later.
template <class Build>
const WorkTaskPatternMaster& CheckedTaskRow(const WorkMixPatternSetupData& setupData, Build build) {
    WorkRowTables& tables = setupData.Tables();
    const MasterTableObject<WorkTaskPatternMaster>& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const std::string& tasksPath = setupData.Row().TablePath("tasks");
    tables.CheckOnce([&] {
        for (const WorkTaskPatternMaster& task : tasks) {
            if (task.PatternIds().empty()) Reject(setupData.Row().Id() + ": " + tasksPath + " task " + std::to_string(task.TaskId()), "no pattern");
            for (int patternId : task.PatternIds()) build(patternId);
        }
    });
    return KanaTaskTable::TaskRowIn(tasks, tasksPath, setupData);
}

}  // namespace MyProject::SentenceLevel5::SentenceSourceRows
