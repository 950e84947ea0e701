/*
 * Draws the problem for a how-many-fewer task and the two pictures it is asked about. A single
 * test decides which problems are usable, and both the table check and the draw go through it, so
 * a left number that passes the check has at least one problem to draw. Choosing the pictures and
 * filling in the title are separate steps that share no state with the problem draw.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtractFew {

namespace {
// The error text in CheckTasks spells out this range too, so a change here needs the same change
// there.
constexpr int kLineEnd = 9;

// For a left number of 7, 7 − 2 = 5 fits, while 7 − 0 = 7 and 7 − 7 = 0 do not. 12 − 4 = 8 fits as
// pictures but not on the line. Only the left number is compared with the line's end, because the
// right number is at least 1 and smaller than the left one.
bool Fits(const WorkNumberSubtract1PatternMaster& p, int leftNumber, Shown shown) {
    // The smaller group needs a picture and the larger one more of them; the line ends at 9.
    return p.LeftNumber() == leftNumber && p.RightNumber() >= 1 && p.ResultNumber() >= 1 && p.LeftNumber() - p.RightNumber() == p.ResultNumber() &&
           (shown == Shown::Pictures || p.LeftNumber() <= kLineEnd);
}
}  // namespace

void CheckTasks(const std::vector<WorkTaskPatternMaster>& tasks, const std::string& tableName, const WorkNumberSubtract1PatternMasterTableObject& problems,
                Shown shown) {
    // The first bad row throws, so later ones are not reported until it is corrected. An empty
    // task list passes.
    for (const WorkTaskPatternMaster& task : tasks) {
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " has no left number");
        for (int left : task.PatternIds()) {
            const bool found = std::any_of(problems.All().begin(), problems.All().end(), [&](const auto& p) { return Fits(p, left, shown); });
            if (!found)
                throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(task.TaskId()) + " may draw the left number " +
                                                          std::to_string(left) + ", but no problem takes some and leaves some of it" +
                                                          (shown == Shown::OnLine ? " on the number line from 1 to 9" : ""));
        }
    }
}

WorkNumberSubtract1PatternMaster PickProblem(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tableName,
                                             const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId, Shown shown) {
    // All tasks are checked, not just the one asked for, so a bad row elsewhere in the table stops
    // this task as well.
    CheckTasks(tasks.All(), tableName, problems, shown);
    const WorkTaskPatternMaster& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    const int left = UsedPatternIds::GetUnusedPatternId(task);
    // The pointers refer to rows inside the problem table. The chosen row is returned by value, so
    // the result does not depend on the table staying loaded.
    std::vector<const WorkNumberSubtract1PatternMaster*> rows;
    for (const WorkNumberSubtract1PatternMaster& p : problems.All())
        if (Fits(p, left, shown)) rows.push_back(&p);
    // The list is not empty here because the check above found a fitting problem for every pattern
    // id, and the left number is drawn from this task's ids.
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

WorkNumberSubtract1PatternMaster PickProblem(const std::string& masterTable, const std::string& patternMasterTable, int taskId, Shown shown) {
    return PickProblem(*WorkTaskPatternMaster::LoadTableObject(masterTable), masterTable, *WorkNumberSubtract1PatternMasterTableObject::Load(patternMasterTable),
                       taskId, shown);
}

std::vector<const CommonSpriteMaster*> PickPictures(PictureSize size) {
    std::vector<const CommonSpriteMaster*> rows;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber() && (size == PictureSize::Small ? row.IsSmall() : row.IsSmallWidth())) rows.push_back(&row);
    std::vector<const CommonSpriteMaster*> picked = UsedCommonSpriteManager::UnusedElementsAtRandom(rows, 2);
    // Callers index the result with 0 and 1 without looking at its size, so a shorter list must
    // not get out.
    if (picked.size() < 2) throw Platform::InvalidOperationException("how many fewer: the picture table has fewer than two groups to compare");
    return picked;
}

void SetTitle(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster& x, const CommonSpriteMaster& y) {
    setupData.SetRowTitle({{"x", x.Name(), x.VoiceFileName()}, {"y", y.Name(), y.VoiceFileName()}});
}

}  // namespace MyProject::NumberSubtractFew
