#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
class WorkThingCommonSpriteMaster;
class WorkThingPatternMaster;
}  // namespace MyProject

// The tables the thing works read: the tasks (thing-picture numbers each may show), the thing pictures
// and the kinds of thing, and the thing picture a task shows.
namespace MyProject::WisdomSelectThing {

using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
using KindTable = MasterTableObject<WorkThingPatternMaster>;
using PictureTable = MasterTableObject<WorkThingCommonSpriteMaster>;

inline constexpr int kFirstTaskId = 1;
inline constexpr int kLastTaskId = 50;

struct Tables {
    const TaskTable* tasks = nullptr;
    const KindTable* kinds = nullptr;
    const PictureTable* pictures = nullptr;
    std::string taskTableName;
};

// The first row of that number or kind; nullptr when there is none.
const WorkThingCommonSpriteMaster* FindPicture(const PictureTable& pictures, int thingCommonSpriteId);
const WorkThingPatternMaster* FindKind(const KindTable& kinds, int thingPatternId);
// The kind the first thing-picture row of that catalogue picture shows, or nullptr.
const WorkThingPatternMaster* KindOfCatalogueId(const Tables& tables, const std::string& commonSpriteId);

// InvalidOperationException naming the table and task of the first task row with an id outside 1 to
// 50 or no thing picture, a number the thing pictures lack, a picture the catalogue lacks or a kind
// the kinds lack; `needsOtherKind`: also a picture no other kind may be offered beside.
void Validate(const Tables& tables, bool needsOtherKind);

// The work row's "tasks", "kinds" and "pictures" tables, checked once per scene.
Tables Load(const WorkMixPatternSetupData& setupData, bool needsOtherKind);

// The thing picture of the task: a number of its row not drawn yet in this work scene. A task id
// outside 1 to 50 or without a row is refused naming the table.
const WorkThingCommonSpriteMaster& Draw(const Tables& tables, int taskId);

}  // namespace MyProject::WisdomSelectThing
