#pragma once
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentencePatternCheck.h"

namespace MyProject::SentenceChoice {

template <class Row>
struct DrawnPatternRow {
    const MasterTableObject<Row>& table;  // the row's "patterns", held by the row's tables
    const Row& row;
};

// The task's pattern row not yet drawn in this work scene. On the first task every pattern the task
// rows name is checked with fault (CheckPatternRows), so a row that cannot be shown stops the work
// before any task with a MasterDataException naming it.
template <class Row, class Fault>
DrawnPatternRow<Row> DrawPatternRow(const WorkMixPatternSetupData& setupData, Fault fault) {
    const MasterTableObject<Row>& patterns = setupData.Tables().Get<Row>("patterns");
    const std::string patternsPath = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) {
            CheckWorkPatternRows(setupData.Row().Id(), rows, path, patterns, patternsPath, fault);
        });
    return {patterns, PatternRow(patterns, patternsPath, UsedPatternIds::GetUnusedPatternId(task))};
}

}  // namespace MyProject::SentenceChoice
