/*
 * Turns a work row's "picker" text into a concrete addition problem. Pick runs PickOnce inside
 * DrawNewProblem; PickOnce either hands the whole draw to a family's own function or takes a total
 * from DrawTotal and then a problem with that total. PickPair and PickShownSum also start from
 * DrawTotal but skip DrawNewProblem, as they need a second problem next to the total. The "picker"
 * also decides which type the "tasks" table is read as, so the two must agree in the row.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include <functional>
#include <vector>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGreaterThan/Common/NumberAdditionGreaterThanPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionOfTen/Common/NumberAdditionOfTenPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToHundred/Common/NumberAdditionUpToHundredUtils.h"

namespace MyProject::NumberAdditionRowPicker {

namespace Picker = NumberAdditionProblemPicker;

namespace {

// Turns a null from a lookup into an exception that names both the work row and the task id, which
// the messages of NumberAdditionProblemPicker do not do.
const WorkNumberAddition1PatternMaster& Found(const WorkNumberAddition1PatternMaster* problem, const WorkMixPatternSetupData& setupData) {
    if (!problem)
        throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + ": no problem for task id " + std::to_string(setupData.TaskId()));
    return *problem;
}

const WorkNumberAddition1PatternMasterTableObject& Problems(const WorkMixPatternSetupData& setupData) {
    return setupData.Tables().GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
}

// A total of the task's row of a task table whose rows list totals, not drawn yet in the work scene.
template <class TaskMaster>
int DrawTaskTotal(const WorkMixPatternSetupData& setupData) {
    // The row's table must be named "tasks" and be of the type TaskMaster, so each picker in
    // DrawTotal names its own type.
    return Picker::DrawTotal(Picker::FindTaskRow(setupData.Tables().Get<TaskMaster>("tasks").All(), setupData.TaskId()).TotalNumbers());
}

// The first addends' ones the up-to-hundred draw keeps to: from 1 for a line that starts one above the tens.
int LeftOnesFrom(const WorkRow& row) { return row.Is("picker", "up_to_hundred_left_ones") ? 1 : 0; }

}  // namespace

// Each call takes a fresh total from the scene's pickers, so a caller draws once and uses that
// total for all its lookups. The pickers that PickOnce handles before drawing a total are not
// known here and end in the exception, which means PickPair and PickShownSum cannot serve them.
int DrawTotal(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const std::string& picker = row.String("picker");
    if (picker == "lack_totals") return DrawTaskTotal<WorkNumberLack1Master>(setupData);
    if (picker == "and_totals") return DrawTaskTotal<WorkNumberAddition1Master>(setupData);
    if (picker == "draw_totals") return DrawTaskTotal<WorkNumberAddition3Master>(setupData);
    if (picker == "make_total_totals") return DrawTaskTotal<WorkNumberAddition2Master>(setupData);
    if (picker == "zero_totals" || picker == "zero_totals_from_zero") return DrawTaskTotal<WorkNumberAdditionZero1Master>(setupData);
    if (picker == "of_ten_totals" || picker == "of_ten_totals_ten_and") return DrawTaskTotal<WorkNumberAdditionOfTen1Master>(setupData);
    if (picker == "formula_totals") {
        // The check gets the whole task table, not just this task's row, and runs before a total
        // is drawn.
        NumberAdditionFormula::CheckTaskRows(tables.Get<WorkNumberAdditionFormula1Master>("tasks").All(), Problems(setupData), row.TablePath("tasks"));
        return DrawTaskTotal<WorkNumberAdditionFormula1Master>(setupData);
    }
    if (picker == "pattern_total_on_line") {
        // With "totals_below" 11 the ids 9, 10, 11 and 12 shrink to 9 and 10; a value of 0 or less
        // turns the limit off. Here the pattern ids are themselves the totals.
        const int below = row.Int("totals_below");
        std::vector<int> totals;
        for (int id : Picker::FindTaskRow(tables.Get<WorkTaskPatternMaster>("tasks").All(), setupData.TaskId()).PatternIds())
            if (below <= 0 || id < below) totals.push_back(id);
        // If the limit removed every id, the list is empty and this call throws. The draw goes
        // through the shared value picker, while the two pickers below use the pattern-id picker.
        return Picker::DrawTotal(totals);
    }
    if (picker == "pattern_total" || picker == "pattern_total_left_above_ten")
        return Picker::DrawPatternId(Picker::FindTaskRow(tables.Get<WorkTaskPatternMaster>("tasks").All(), setupData.TaskId()).PatternIds());
    throw Platform::InvalidOperationException("addition work " + row.Id() + ": unknown picker " + picker);
}

namespace {

// One complete draw, total included, with no look at what was asked before; DrawNewProblem adds
// that. The families that return early must stay above the DrawTotal call, because DrawTotal
// throws for their pickers.
WorkNumberAddition1PatternMaster PickOnce(const WorkMixPatternSetupData& setupData) {
    // The first work's first task is fixed, so they draw their problem whole.
    if (setupData.Row().Is("picker", "greater_than_totals") || setupData.Row().Is("picker", "greater_than_totals_first_fixed"))
        return NumberAdditionGreaterThan::PickRowProblem(setupData);
    // The additions up to one hundred draw the total and the second addend together.
    if (setupData.Row().Is("picker", "round_number"))
        return NumberAdditionRoundNumber::GetPatternMaster(setupData.Tables().Get<WorkNumberAdditionRoundNumber1Master>("tasks"), Problems(setupData),
                                                           setupData.TaskId());
    // Both pickers share one draw and differ only in the last argument: the lowest ones digit of
    // the first addend is 0 for the plain picker and 1 for the other.
    if (setupData.Row().Is("picker", "up_to_hundred") || setupData.Row().Is("picker", "up_to_hundred_left_ones"))
        return NumberAdditionUpToHundred::GetPatternMaster(setupData.Tables().Get<WorkNumberAdditionUpToHundred1Master>("tasks"), Problems(setupData),
                                                           setupData.TaskId(), LeftOnesFrom(setupData.Row()));
    const int total = DrawTotal(setupData);
    const auto& problems = Problems(setupData);
    const std::string& picker = setupData.Row().String("picker");
    // The total came from the same task table as for "zero_totals"; only the choice of problem
    // differs, keeping to those with 0 on the left.
    if (picker == "zero_totals_from_zero") return Picker::PickByTotalFromZero(problems, total);
    if (picker == "of_ten_totals_ten_and") return NumberAdditionOfTen::PickByTotal(problems, total, NumberAdditionOfTen::RowRule::TenAnd);
    if (picker == "pattern_total") return Found(Picker::FindByTotal(problems, total), setupData);
    if (picker == "pattern_total_on_line") {
        // This limit is on the second addend and is separate from "totals_below". With a total of
        // 8 and a limit of 5, 4 + 4 stays and 3 + 5 drops out; 0 or less means no limit.
        const int below = setupData.Row().Int("right_numbers_below");
        std::vector<const WorkNumberAddition1PatternMaster*> pool;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All())
            if (problem.TotalNumber() == total && (below <= 0 || problem.RightNumber() < below)) pool.push_back(&problem);
        // An empty pool becomes null, so Found reports the row and the task.
        return Found(pool.empty() ? nullptr : Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool), setupData);
    }
    if (picker == "pattern_total_left_above_ten") {
        std::vector<const WorkNumberAddition1PatternMaster*> pool;
        // The left number must be strictly above 10: for a total of 13, 11 + 2 passes and 10 + 3
        // does not.
        for (const WorkNumberAddition1PatternMaster& problem : problems.All())
            if (problem.TotalNumber() == total && problem.LeftNumber() > 10) pool.push_back(&problem);
        return Found(pool.empty() ? nullptr : Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool), setupData);
    }
    // The remaining pickers, such as "and_totals" or "formula_totals", differ only in the task
    // table their total came from, so any problem with that total will do.
    return Picker::PickByTotal(problems, total);
}

}  // namespace

// Gives AskedInScene two keys for a problem: 3 + 4 yields "+3+4" for the exact sum and "+7" for
// its total. 4 + 3 has a different first key but the same second one. The draw is passed as a
// function, not a finished problem, so DrawNew can run it itself.
WorkNumberAddition1PatternMaster DrawNewProblem(const std::function<WorkNumberAddition1PatternMaster()>& draw) {
    return AskedInScene::DrawNew(
        draw, [](const WorkNumberAddition1PatternMaster& p) { return "+" + std::to_string(p.LeftNumber()) + "+" + std::to_string(p.RightNumber()); },
        [](const WorkNumberAddition1PatternMaster& p) { return "+" + std::to_string(p.TotalNumber()); });
}

WorkNumberAddition1PatternMaster Pick(const WorkMixPatternSetupData& setupData) {
    return DrawNewProblem([&] { return PickOnce(setupData); });
}

// Gives the right problem first and the wrong one second. For a total of 10 and below 11 the wrong
// one has the total 9; with below at 0 or less the whole table is open and it may have 9 or 11. A
// missing problem on either side throws.
std::pair<WorkNumberAddition1PatternMaster, WorkNumberAddition1PatternMaster> PickPair(const WorkMixPatternSetupData& setupData, int below) {
    const int total = DrawTotal(setupData);
    const auto& problems = Problems(setupData);
    if (below > 0) return Picker::PickRightAndNearBelow(problems, total, below);
    return {Picker::PickByTotal(problems, total), Picker::PickNearTotal(problems, total)};
}

// The result keeps the asked total beside the problem, not the problem's own total. Asked for 7,
// it may hold 3 + 4 with 7, where the two agree, or 3 + 5 with 7, where they do not.
ShownSum PickShownSum(const WorkMixPatternSetupData& setupData) {
    const int total = DrawTotal(setupData);
    const auto& problems = Problems(setupData);
    // Both are drawn every time; a missing neighbour only fails the task whose coin shows it.
    const WorkNumberAddition1PatternMaster& exact = Picker::PickByTotal(problems, total);
    const WorkNumberAddition1PatternMaster* near = Picker::FindNearTotal(problems, total);
    if (Sorvel::RandomUtils::FalseOrTrue()) return {exact, total};
    if (!near) throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + ": no problem next to the total " + std::to_string(total));
    return {*near, total};
}

// Lists the problems a task can draw from, for the two families up to one hundred. Any other
// picker gets an empty list, which therefore does not mean that the task has no problems.
std::vector<const WorkNumberAddition1PatternMaster*> TaskProblems(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    if (row.Is("picker", "round_number"))
        return NumberAdditionRoundNumber::TaskProblems(
            Picker::FindTaskRow(setupData.Tables().Get<WorkNumberAdditionRoundNumber1Master>("tasks").All(), setupData.TaskId()), Problems(setupData));
    // LeftOnesFrom gives the same lower bound here as in PickOnce, so the list and the draw follow
    // one rule; change them together.
    if (row.Is("picker", "up_to_hundred") || row.Is("picker", "up_to_hundred_left_ones"))
        return NumberAdditionUpToHundred::TaskProblems(
            Picker::FindTaskRow(setupData.Tables().Get<WorkNumberAdditionUpToHundred1Master>("tasks").All(), setupData.TaskId()), Problems(setupData),
            LeftOnesFrom(row));
    return {};
}

// Any "speed" other than "fast" counts as the default and raises no error here.
NumberEffectSpeedType Speed(const WorkRow& row) { return row.Is("speed", "fast") ? NumberEffectSpeedType::FAST : NumberEffectSpeedType::DEFAULT; }

}  // namespace MyProject::NumberAdditionRowPicker
