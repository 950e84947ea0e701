#pragma once
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::Kanji::KanjiPatternDraw {

template <class Pattern>
struct Drawn {
    const Pattern& pattern;
    // The row's "patterns" table path, for messages.
    std::string table;
};

// The pattern of the setup's task (a WorkTaskPatternMaster of the row's "tasks"): one of its pattern ids
// not drawn before in the work scene, from the row's "patterns". A repeated pattern id fails every
// lookup first; check(patterns, patternsName, tasks, tasksName) is the work's load check, run once per
// work scene.
template <class Pattern, class Check>
Drawn<Pattern> Draw(const WorkMixPatternSetupData& setupData, Check check) {
    const MasterTableObject<Pattern>& patterns = setupData.Tables().Get<Pattern>("patterns");
    std::string name = setupData.Row().TablePath("patterns");
    KanaTaskTable::CheckUniquePatternIds(patterns, name);
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName) { check(patterns, name, tasks, tasksName); });
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    const Pattern* pattern = KanaTaskTable::PatternRowIn(patterns, name, patternId);
    if (!pattern) throw Platform::InvalidOperationException(name + ": no pattern " + std::to_string(patternId));
    return {*pattern, std::move(name)};
}

}  // namespace MyProject::Kanji::KanjiPatternDraw
