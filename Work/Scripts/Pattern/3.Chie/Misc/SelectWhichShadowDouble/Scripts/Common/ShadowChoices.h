#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectWhichShadowDoubleMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class SpriteButtonWithCheckmark;
}  // namespace MyProject

// What the hidden-in-the-shadow works share: their task rows and their board of picture buttons.
namespace MyProject::SelectWhichShadowDouble {

using Pictures = std::vector<const CommonSpriteMaster*>;
using TaskTable = MasterTableObject<WorkSelectWhichShadowDouble1Master>;

// InvalidOperationException naming the table and task of a row with fewer than minChoices buttons or
// more than the screen holds.
void CheckTasks(const TaskTable& tasks, const std::string& tableName, int minChoices, int maxBoard);
// The catalogue pictures of the ids, in order; InvalidOperationException naming `where` and an id the
// catalogue lacks.
Pictures PicturesOf(const std::vector<std::string>& ids, const std::string& where);

template <class Pattern>
struct TaskRows {
    const WorkSelectWhichShadowDouble1Master* task = nullptr;
    // The pattern rows, as the no-repeat picker takes them.
    std::vector<const Pattern*> patterns;
    std::string patternsName;
};
// The setup's task row and the row's pattern rows, both tables checked once a work scene with
// check(tasks, tasks name, patterns, patterns name, maxBoard); a task without a row fails naming the table.
template <class Pattern, class Check>
TaskRows<Pattern> FindTaskRows(const WorkMixPatternSetupData& data, Check check, int maxBoard) {
    const WorkRow& row = data.Row();
    WorkRowTables& tables = data.Tables();
    const TaskTable& tasks = tables.Get<WorkSelectWhichShadowDouble1Master>("tasks");
    const MasterTableObject<Pattern>& patterns = tables.Get<Pattern>("patterns");
    tables.CheckOnce([&] { check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns"), maxBoard); });
    TaskRows<Pattern> out;
    out.task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), data.TaskId());
    if (!out.task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no task " + std::to_string(data.TaskId()));
    for (const Pattern& pattern : patterns) out.patterns.push_back(&pattern);
    out.patternsName = row.TablePath("patterns");
    return out;
}

struct Board {
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;  // choice order
    std::vector<SpriteButtonWithCheckmark*> buttons;        // choice order
};
// The choices' pictures loaded and a layout drawn from the deck together, then one unlabelled copy of
// source per choice at the layout's places; a tap starts onClick(index, button). Null when the owner
// is gone meanwhile.
Platform::Task<std::shared_ptr<Board>> LayBoardAsync(Platform::Component* owner, const Pictures& choices, SpriteButtonWithCheckmark* source,
                                                     float spacing, ColumnRowData area,
                                                     std::function<Platform::Task<>(int, SpriteButtonWithCheckmark*)> onClick);

}  // namespace MyProject::SelectWhichShadowDouble
