#pragma once
#include <string>
#include "Base/Master/CutSpriteMaster/Master/Generated/Scripts/Runtime/WorkCutSpriteMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"

namespace MyProject::CutSprite {

// The load check of a cutting work's rows: every task names patterns, each in the pattern table with its
// picture in the catalogue, a scale above 0 and lines that pass `lines` (a message, empty for good ones).
// MasterDataException naming the tables, the task and the pattern.
template <class Pattern, class Lines>
void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, const MasterTableObject<Pattern>& patterns,
               const std::string& patternsName, Lines lines) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(pattern->CommonSpriteId()))
                throw MasterDataException(named + "no catalogue picture " + pattern->CommonSpriteId());
            if (!(pattern->Scale() > 0.0f)) throw MasterDataException(named + "scale " + std::to_string(pattern->Scale()) + ": above 0");
            const std::string fault = lines(*pattern);
            if (!fault.empty()) throw MasterDataException(named + fault);
        }
    }
}

}  // namespace MyProject::CutSprite
