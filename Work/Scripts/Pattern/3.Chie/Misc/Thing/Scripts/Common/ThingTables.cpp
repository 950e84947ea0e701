/*
 * Ties together the task, kind and picture tables of a work row and picks the thing picture for a
 * task. Load collects pointers to the three tables and has Validate check the references between
 * them; Draw relies on those checks when it follows a picture number to its row. The lookups are
 * linear scans that return pointers into the tables, so results are usable only while the tables
 * exist.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/Common/ThingTables.h"

#include <algorithm>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::WisdomSelectThing {

namespace {
// Builds the start of an error message, such as the table name followed by " task 7: ", for both
// Validate and Draw.
std::string Where(const Tables& tables, int taskId) { return tables.taskTableName + " task " + std::to_string(taskId) + ": "; }

// A kind with an empty list excludes no picture.
bool Excludes(const WorkThingPatternMaster& kind, const std::string& commonSpriteId) {
    const auto& ids = kind.ExcludeCommonSpriteIds();
    return std::find(ids.begin(), ids.end(), commonSpriteId) != ids.end();
}
}  // namespace

const WorkThingCommonSpriteMaster* FindPicture(const PictureTable& pictures, int thingCommonSpriteId) {
    for (const WorkThingCommonSpriteMaster& row : pictures)
        if (row.ThingCommonSpriteId() == thingCommonSpriteId) return &row;
    return nullptr;
}

const WorkThingPatternMaster* FindKind(const KindTable& kinds, int thingPatternId) {
    for (const WorkThingPatternMaster& row : kinds)
        if (row.ThingPatternId() == thingPatternId) return &row;
    return nullptr;
}

// Goes from catalogue id to picture row to kind. The search ends at the first row with that id, so
// the result is also nullptr when that row names a kind the table lacks, even if a later row would
// have one.
const WorkThingPatternMaster* KindOfCatalogueId(const Tables& tables, const std::string& commonSpriteId) {
    for (const WorkThingCommonSpriteMaster& row : *tables.pictures)
        if (row.CommonSpriteId() == commonSpriteId) return FindKind(*tables.kinds, row.ThingPatternId());
    return nullptr;
}

void Validate(const Tables& tables, bool needsOtherKind) {
    for (const WorkTaskPatternMaster& task : *tables.tasks) {
        const std::string where = Where(tables, task.TaskId());
        if (task.TaskId() < kFirstTaskId || task.TaskId() > kLastTaskId)
            throw Platform::InvalidOperationException(where + "task ids run from 1 to 50");
        // Draw picks from this list, so it must hold at least one number.
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no thing picture");
        for (int number : task.PatternIds()) {
            const std::string at = where + "thing picture " + std::to_string(number) + ": ";
            // Each check clears the way for the next: the row must exist before its catalogue id
            // and its kind can be read.
            const WorkThingCommonSpriteMaster* picture = FindPicture(*tables.pictures, number);
            if (!picture) throw Platform::InvalidOperationException(at + "no row");
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(picture->CommonSpriteId()))
                throw Platform::InvalidOperationException(at + "picture " + picture->CommonSpriteId() + " is not in the catalogue");
            if (!FindKind(*tables.kinds, picture->ThingPatternId()))
                throw Platform::InvalidOperationException(at + "no kind " + std::to_string(picture->ThingPatternId()));
            // Take a picture of kind 1 with kinds 1, 2 and 3, where kind 2 excludes it: kind 3
            // still qualifies and the row passes. If kind 3 excluded it too, none would be left
            // and the row is refused. The scan is skipped when needsOtherKind is false.
            if (needsOtherKind && std::none_of(tables.kinds->begin(), tables.kinds->end(), [&](const WorkThingPatternMaster& kind) {
                    return kind.ThingPatternId() != picture->ThingPatternId() && !Excludes(kind, picture->CommonSpriteId());
                }))
                throw Platform::InvalidOperationException(at + "no other kind to offer beside it");
        }
    }
}

Tables Load(const WorkMixPatternSetupData& setupData, bool needsOtherKind) {
    Tables tables;
    tables.taskTableName = setupData.Row().TablePath("tasks");
    tables.tasks = &setupData.Tables().Get<WorkTaskPatternMaster>("tasks");
    tables.kinds = &setupData.Tables().Get<WorkThingPatternMaster>("kinds");
    tables.pictures = &setupData.Tables().Get<WorkThingCommonSpriteMaster>("pictures");
    // needsOtherKind is used only inside this check, so it has no effect on a call for which the
    // check is not run again.
    setupData.Tables().CheckOnce([&] { Validate(tables, needsOtherKind); });
    return tables;
}

const WorkThingCommonSpriteMaster& Draw(const Tables& tables, int taskId) {
    if (taskId < kFirstTaskId || taskId > kLastTaskId)
        throw Platform::InvalidOperationException(Where(tables, taskId) + "task ids run from 1 to 50");
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.tasks->All(), taskId);
    // Validate looks only at rows that are present, so an id within 1 to 50 can still have no row.
    if (!task) throw Platform::InvalidOperationException(Where(tables, taskId) + "no task row");
    // The lookup result is dereferenced without a test because Validate throws for any listed
    // number that has no picture row. Tables that did not come from Load must pass Validate first.
    return *FindPicture(*tables.pictures, UsedValuesStatic::Get(task->PatternIds()));
}

}  // namespace MyProject::WisdomSelectThing
