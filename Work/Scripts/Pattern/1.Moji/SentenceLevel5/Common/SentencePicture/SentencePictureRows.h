#pragma once
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePicture/SentencePictureChoice.h"

// The row of a sentence-to-picture task, for the row classes the two works draw from alike.
namespace MyProject::SentencePictureChoice {

template <class Pattern>
Sentence SentenceOf(const Pattern& row) {
    return {row.SpritePath(), row.IncorrectSpritePath(), row.Sentence(), row.VoiceFileName()};
}

// The row of the setup's task from the row's "patterns", not drawn yet in this work scene. Every row
// a task may draw is checked once per work scene, so a bad one is named before it is drawn.
template <class Pattern>
const Pattern& DrawRow(const WorkMixPatternSetupData& setupData, const Parts& parts) {
    const MasterTableObject<Pattern>& patterns = setupData.Tables().Get<Pattern>("patterns");
    const std::string patternTableName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& name) {
            for (const WorkTaskPatternMaster& t : tasks)
                for (int id : t.PatternIds()) {
                    const Pattern* row = KanaTaskTable::PatternRowIn(patterns, patternTableName, id);
                    if (!row)
                        throw Platform::InvalidOperationException(name + " task " + std::to_string(t.TaskId()) + ": no row " + std::to_string(id) +
                                                                  " in " + patternTableName);
                    Check(SentenceOf(*row), parts, patternTableName + " row " + std::to_string(id));
                }
        });
    return *KanaTaskTable::PatternRowIn(patterns, patternTableName, UsedPatternIds::GetUnusedPatternId(task));
}

}  // namespace MyProject::SentencePictureChoice
