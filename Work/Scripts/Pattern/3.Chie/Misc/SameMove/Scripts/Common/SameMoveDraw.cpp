/*
 * Filters the task, motion and picture tables down to what a task allows and draws at random from
 * the result. Loading checks the tables first, with the same filters the draws use, so bad data
 * shows up as an error naming the table and row instead of as an empty draw later. A caller loads
 * the tables, finds its task, draws a target and then draws either one contrasting motion or
 * several distractors against that target. Rows are handed around as pointers into the tables and
 * told apart by address.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveDraw.h"

#include <algorithm>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/MoveHandle.h"

namespace MyProject::SameMove {

namespace {

using Motion = WorkSameMove1PatternMaster;

// A fast row qualifies only when the task uses fast motions; a slow one with the right tag
// qualifies either way.
bool MayBeTarget(const WorkSameMove1Master& task, const Motion& row) { return row.MoveTag() == task.MoveTag() && (task.IsUseFast() || !row.IsFast()); }

// The tag test compares two booleans: with IsSameTag the row must carry the task's tag, without it
// the row must carry another. The group is compared only when the task asks for it. The target is
// excluded by address, so it has to be the table's own row, not a copy.
bool MayContrast(const WorkSameMove1Master& task, const Motion& target, const Motion& row) {
    return &row != &target && (row.MoveTag() == task.MoveTag()) == task.IsSameTag() && (task.IsUseFast() || !row.IsFast()) &&
           (!task.IsSameGroup() || row.GroupId() == target.GroupId());
}

// Keeps table order and returns pointers into the table, which must outlive them.
template <class Keep>
std::vector<const Motion*> MotionsWhere(const Tables& tables, Keep keep) {
    std::vector<const Motion*> out;
    for (const Motion& row : tables.motions->All())
        if (keep(row)) out.push_back(&row);
    return out;
}

// Leaves out the pictures whose excluded tag is the one this task's target moves by.
std::vector<const WorkSameMove1SpritePatternMaster*> PicturesFor(const Tables& tables, const WorkSameMove1Master& task) {
    std::vector<const WorkSameMove1SpritePatternMaster*> out;
    for (const WorkSameMove1SpritePatternMaster& row : tables.pictures->All())
        if (row.ExcludeMoveTag() != task.MoveTag()) out.push_back(&row);
    return out;
}

}  // namespace

Tables LoadTables(const WorkMixPatternSetupData& setupData, Contrast contrast, int largestChoiceCount) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& held = setupData.Tables();
    // The table pointers belong to the setup data's tables, so the result must not outlive them;
    // the paths are kept for error messages.
    Tables tables{&held.Get<WorkSameMove1Master>("tasks"), &held.Get<Motion>("motions"), &held.Get<WorkSameMove1SpritePatternMaster>("pictures"),
                  row.TablePath("tasks"), row.TablePath("motions"), row.TablePath("pictures")};
    held.CheckOnce([&] { Check(tables, contrast, largestChoiceCount); });
    return tables;
}

// Goes through every motion and every task, not just the one about to be played, and throws at the
// first problem found.
void Check(const Tables& tables, Contrast contrast, int largestChoiceCount) {
    for (const Motion& row : tables.motions->All())
        if (!MoveHandleCreator::IsKnownTag(row.MoveTag()))
            throw Platform::InvalidOperationException(tables.motionsName + " motion " + std::to_string(row.PatternId()) + ": unknown motion tag \"" +
                                                      row.MoveTag() + "\"");
    for (const WorkSameMove1Master& task : tables.tasks->All()) {
        const std::string where = tables.tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        // A largestChoiceCount of 0 or less turns this test off; with 4, counts of 2, 3 and 4
        // pass.
        if (largestChoiceCount > 0 && (task.ChoiceCount() < 2 || task.ChoiceCount() > largestChoiceCount))
            throw Platform::InvalidOperationException(where + "choice count " + std::to_string(task.ChoiceCount()) + " is not 2 to " +
                                                      std::to_string(largestChoiceCount));
        const std::vector<const Motion*> targets = MotionsWhere(tables, [&](const Motion& row) { return MayBeTarget(task, row); });
        if (targets.empty()) throw Platform::InvalidOperationException(where + "no motion tagged \"" + task.MoveTag() + "\" to move the odd picture");
        // Any of the targets may be drawn, so each one needs enough motions to set against it.
        for (const Motion* target : targets) {
            const std::string against = " against motion " + std::to_string(target->PatternId());
            // Uses the same filter as DrawContrast, so a target that passes here has at least one
            // row to draw.
            if (contrast == Contrast::OneOther && MotionsWhere(tables, [&](const Motion& row) { return MayContrast(task, *target, row); }).empty())
                throw Platform::InvalidOperationException(where + "no contrasting motion" + against);
            // Two pictures share the target, so ChoiceCount - 2 others each need a motion: 5
            // pictures need 3, which a table of 4 rows just provides and one of 3 does not.
            if (contrast == Contrast::AnyTwoAlike && static_cast<int>(tables.motions->All().size()) - 1 < task.ChoiceCount() - 2)
                throw Platform::InvalidOperationException(where + "fewer other motions than pictures to move them" + against);
        }
        if (PicturesFor(tables, task).empty()) throw Platform::InvalidOperationException(where + "no picture may move \"" + task.MoveTag() + "\"");
    }
}

const WorkSameMove1Master& FindTask(const Tables& tables, int taskId) {
    const WorkSameMove1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.tasks->All(), taskId);
    if (!task) throw Platform::InvalidOperationException(tables.tasksName + ": no row for task id " + std::to_string(taskId));
    return *task;
}

const WorkSameMove1SpritePatternMaster* DrawPicture(const Tables& tables, const WorkSameMove1Master& task) {
    return UsedPatternMasters2::Get(PicturesFor(tables, task));
}

// The null fallback stands for an empty list, which Check has ruled out for every task in the
// table.
const Motion* DrawTarget(const Tables& tables, const WorkSameMove1Master& task) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(MotionsWhere(tables, [&](const Motion& row) { return MayBeTarget(task, row); }),
                                                               static_cast<const Motion*>(nullptr));
}

const Motion* DrawContrast(const Tables& tables, const WorkSameMove1Master& task, const Motion& target) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(
        MotionsWhere(tables, [&](const Motion& row) { return MayContrast(task, target, row); }), static_cast<const Motion*>(nullptr));
}

// Only the target is left out: tag, speed and group are not looked at, so a distractor may share
// the target's tag or be fast in a task without fast motions. Check counts the whole table for the
// same reason.
std::vector<const Motion*> DrawDistractors(const Tables& tables, const Motion& target, int count) {
    return Sorvel::EnumerableExtensionMethods::RandomElements(MotionsWhere(tables, [&](const Motion& row) { return &row != &target; }), count);
}

}  // namespace MyProject::SameMove
