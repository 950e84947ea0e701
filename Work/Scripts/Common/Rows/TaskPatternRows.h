#pragma once
#include <algorithm>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Diagnostics/Exceptions.h"

// The picture works' task rows name the pattern rows a task may draw from.
namespace MyProject::TaskPatternRows {

// The row of that pattern id; nullptr when the table has none.
template <class Pattern>
const Pattern* Find(const MasterTableObject<Pattern>& patterns, int patternId) {
    const auto& all = patterns.All();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Pattern& p) { return p.PatternId() == patternId; });
    return it == all.end() ? nullptr : &*it;
}

// InvalidOperationException naming the table and the first task with no pattern id or with one the
// pattern table lacks.
template <class Pattern>
void Validate(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& tableName, const MasterTableObject<Pattern>& patterns) {
    for (const WorkTaskPatternMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no pattern");
        for (int id : row.PatternIds())
            if (!Find(patterns, id)) throw Platform::InvalidOperationException(where + "no picture pair " + std::to_string(id));
    }
}

}  // namespace MyProject::TaskPatternRows
