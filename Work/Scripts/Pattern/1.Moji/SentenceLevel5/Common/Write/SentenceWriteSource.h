#pragma once
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteTask.h"

namespace MyProject {
class WorkRowTables;
class WorkTaskPatternMaster;
template <class Row>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::SentenceWrite {

// How a handwriting row's "source" turns a pattern row of its table ("patterns") into a task: which
// words make the sentence, which character is hidden and which wrong one the title names.
class Source {
public:
    virtual ~Source() = default;
    virtual Layout ShownLayout() const = 0;
    // Every pattern the task rows name builds a task in every order it may be shown in; otherwise a
    // MasterDataException names the table and the pattern row, before any task is shown.
    virtual void Check(WorkRowTables& tables, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath) const = 0;
    // The pattern's task; a pattern id the table lacks throws.
    virtual WriteTask Build(WorkRowTables& tables, int patternId, Draw draw) const = 0;
};

// The source a row names; KeyNotFoundException for a name no source has.
const Source& FindSource(const std::string& name);
// Every source name, for the kind's choices.
std::vector<std::string> SourceNames();

}  // namespace MyProject::SentenceWrite
