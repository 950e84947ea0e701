/*
 * Tests the task tables of the larger-or-smaller works before a screen is built from them. The two
 * Check overloads walk their rows and share the same helpers for the balloon count, the layout and
 * the shown numbers. The first bad row ends the walk with an exception, so later rows are not
 * looked at.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberSelectLargeRows.h"
#include <set>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Master/Generated/WorkNumberSelectLargeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/UsedNumberButtonColorManager.h"

namespace MyProject::NumberSelectLargeRows {

namespace {
// A balloon shows its number as dots too.
constexpr int kLargestShown = 10;

[[noreturn]] void Fail(const std::string& path, int taskId, const std::string& what) {
    throw Platform::InvalidOperationException(path + ": task " + std::to_string(taskId) + " " + what);
}

// The range is tested before the layout search, so a count of 1 or 9 is reported as a wrong count
// and not as a lacking layout.
void CheckCount(const std::string& path, int taskId, int count, const ColumnRowData& limits) {
    if (count < 2 || count > MostBalloons())
        Fail(path, taskId, "shows " + std::to_string(count) + " balloons, not 2 to " + std::to_string(MostBalloons()));
    if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(count, limits), nullptr).empty())
        Fail(path, taskId, "has no layout of " + std::to_string(count) + " within " + std::to_string(limits.Column()) + " x " + std::to_string(limits.Row()));
}

void CheckShown(const std::string& path, int taskId, const std::vector<int>& numbers) {
    for (int n : numbers)
        if (n < 1 || n > kLargestShown) Fail(path, taskId, "has " + std::to_string(n) + ", not 1 to " + std::to_string(kLargestShown));
}
}  // namespace

// Taken from the palette, now eight colours, so the load checks and GetColors share one limit. A
// colour added there also raises the count that the tables may ask for.
int MostBalloons() { return static_cast<int>(NumberSelectLarge1::UsedNumberButtonColorManager::ALL_COLORS.size()); }

void Check(const std::string& path, std::span<const WorkNumberSelectLarge1Master> rows, const std::string& numbersPath,
           std::span<const WorkNumberBeginnerPatternMaster> numbers, const ColumnRowData& limits) {
    for (const WorkNumberSelectLarge1Master& row : rows) {
        CheckCount(path, row.TaskId(), row.ChoiceCount(), limits);
        const WorkNumberBeginnerPatternMaster* pool = IHasTaskIdMasterExtensionMethods::FindByTaskId(numbers, row.TaskId());
        // Fail does not return, so pool is not null from here on.
        if (!pool) Fail(numbersPath, row.TaskId(), "has no numbers");
        // This test counts repeated numbers and the next one does not: for three balloons {3, 3,
        // 5} passes both, while {3, 3, 3} has the size but only one value and fails.
        if (static_cast<int>(pool->Numbers().size()) < row.ChoiceCount())
            Fail(numbersPath, row.TaskId(), "has fewer numbers than its " + std::to_string(row.ChoiceCount()) + " balloons");
        if (std::set<int>(pool->Numbers().begin(), pool->Numbers().end()).size() < 2) Fail(numbersPath, row.TaskId(), "has fewer than two different numbers");
        CheckShown(numbersPath, row.TaskId(), pool->Numbers());
    }
}

void Check(const std::string& path, std::span<const WorkTaskChoiceCountPatternMaster> rows, const ColumnRowData& limits) {
    for (const WorkTaskChoiceCountPatternMaster& row : rows) {
        // SampleCandidates drops the smallest and the largest value, so three different ones leave
        // at least one sample: {2, 5, 9} leaves 5, {2, 9} would leave none.
        if (std::set<int>(row.PatternIds().begin(), row.PatternIds().end()).size() < 3) Fail(path, row.TaskId(), "has fewer than three different numbers");
        CheckShown(path, row.TaskId(), row.PatternIds());
        CheckCount(path, row.TaskId(), row.ChoiceCount(), limits);
        // ChooseNumbers may return fewer numbers than asked, so each count it can fall to needs a
        // layout too. For a row of 4 this tests 2 and 3; for a row of 2 the loop does not run.
        for (int count = 2; count < row.ChoiceCount(); ++count) CheckCount(path, row.TaskId(), count, limits);
    }
}

}  // namespace MyProject::NumberSelectLargeRows
