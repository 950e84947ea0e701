/*
 * Chooses the addition row whose left and right numbers become the two parts of a decomposition
 * task. The public PickSplit functions only fix the task row type; the templates behind them get
 * the tables, either by name or from the work row, pass them through CheckTables and then draw.
 * Checking comes before drawing, so a draw works on rows that satisfy the screen's rule.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"
#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Master/Generated/Scripts/Runtime/WorkNumberDeconstructMasters.h"

namespace MyProject::NumberDecompose {

namespace Picker = NumberAdditionProblemPicker;

namespace {

// Used for error texts only, for example "3 + 4 = 7".
std::string Formula(const WorkNumberAddition1PatternMaster& row) {
    return std::to_string(row.LeftNumber()) + " + " + std::to_string(row.RightNumber()) + " = " + std::to_string(row.TotalNumber());
}

// Reduces either task row type to one plain form, so CheckTables need not be a template. The
// entries point into the rows instead of copying the totals, so the rows must outlive the result.
template <class TaskMaster>
std::vector<TaskTotals> TotalsOf(const std::vector<TaskMaster>& rows) {
    std::vector<TaskTotals> totals;
    totals.reserve(rows.size());
    for (const TaskMaster& row : rows) totals.push_back({row.TaskId(), &row.TotalNumbers()});
    return totals;
}

// Loads and checks both tables on each call. The chosen row is returned by value, so the caller
// does not depend on the tables held here.
template <class TaskMaster>
WorkNumberAddition1PatternMaster Pick(const std::string& masterTable, const std::string& patternMasterTable, int taskId, SplitRule rule) {
    const auto tasks = TaskMaster::LoadTableObject(masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(patternMasterTable);
    CheckTables(masterTable, TotalsOf(tasks->All()), patternMasterTable, problems->All(), rule);
    return Picker::Pick(tasks->All(), *problems, taskId);
}

template <class TaskMaster>
WorkNumberAddition1PatternMaster PickOfRow(const WorkMixPatternSetupData& setupData, SplitRule rule) {
    WorkRowTables& tables = setupData.Tables();
    const MasterTableObject<TaskMaster>& tasks = tables.Get<TaskMaster>("tasks");
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("splits");
    // The totals list is built inside the callback, so it costs nothing when the check does not
    // run.
    tables.CheckOnce([&] { CheckTables(setupData.Row().TablePath("tasks"), TotalsOf(tasks.All()), setupData.Row().TablePath("splits"), problems.All(), rule); });
    // A mission draws a total again within a few tasks: its split is drawn again while the scene asked it.
    return NumberAdditionRowPicker::DrawNewProblem([&] { return Picker::Pick(tasks.All(), problems, setupData.TaskId()); });
}

}  // namespace

std::string SplitFault(const WorkNumberAddition1PatternMaster& row, SplitRule rule) {
    // Holds for every rule, Any included: 3 + 4 = 8 is refused on all screens. The cases below can
    // therefore rely on parts that are not negative and add up to the total.
    if (row.LeftNumber() < 0 || row.RightNumber() < 0 || row.LeftNumber() + row.RightNumber() != row.TotalNumber())
        return "its parts do not make its total";
    switch (rule) {
        case SplitRule::Any:
            return {};
        case SplitRule::SomethingToDrag:
            // Testing the total is enough: parts that are not negative can only add up to 0 when
            // both are 0.
            return row.TotalNumber() == 0 ? "both parts are 0, so there is no picture to move" : std::string{};
        case SplitRule::BothPartsFromOne:
            return row.LeftNumber() == 0 || row.RightNumber() == 0 ? "a part of 0 leaves one colour or kind without a picture" : std::string{};
        // The missing part is the right number, so only that side is tested: 2 + 0 is refused,
        // while 0 + 2 and 1 + 1 pass.
        case SplitRule::TwoSplitsIntoOnes:
            return row.TotalNumber() == 2 && row.RightNumber() == 0 ? "a total of 2 offers the cards 1 and 2, and the missing part is 0"
                                                                    : std::string{};
    }
    // Reached only by a value outside the listed rules, which then counts as no fault.
    return {};
}

void CheckTables(const std::string& taskTable, const std::vector<TaskTotals>& tasks, const std::string& problemTable,
                 const std::vector<WorkNumberAddition1PatternMaster>& problems, SplitRule rule) {
    // Totals that some addition row can make. Repeats do no harm, as the list is only searched.
    std::vector<int> askable;
    // Each addition row must pass, even one whose total no task asks for, because the rule is
    // applied before the tasks are read.
    for (size_t i = 0; i < problems.size(); ++i) {
        const std::string fault = SplitFault(problems[i], rule);
        if (!fault.empty())
            throw MasterDataException(problemTable + ": row " + std::to_string(i) + " (" + Formula(problems[i]) + ") cannot be split on this screen: " + fault);
        askable.push_back(problems[i].TotalNumber());
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string row = taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(tasks[i].taskId) + ")";
        // Needs its own test: an empty list would pass through the loop below without an error.
        if (tasks[i].totals->empty()) throw MasterDataException(row + " has no totals");
        // With addition rows for the totals 5 and 6, a task asking 5 or 7 fails on the 7, although
        // the 5 could be drawn.
        for (int total : *tasks[i].totals)
            if (std::find(askable.begin(), askable.end(), total) == askable.end())
                throw MasterDataException(row + " asks the total " + std::to_string(total) + ", which " + problemTable + " cannot split");
    }
}

WorkNumberAddition1PatternMaster PickSplit1(const std::string& masterTable, const std::string& patternMasterTable, int taskId, SplitRule rule) {
    return Pick<WorkNumberDeconstructNew1Master>(masterTable, patternMasterTable, taskId, rule);
}

WorkNumberAddition1PatternMaster PickSplit2(const std::string& masterTable, const std::string& patternMasterTable, int taskId, SplitRule rule) {
    return Pick<WorkNumberDeconstructNew2Master>(masterTable, patternMasterTable, taskId, rule);
}

WorkNumberAddition1PatternMaster PickSplit1(const WorkMixPatternSetupData& setupData, SplitRule rule) {
    return PickOfRow<WorkNumberDeconstructNew1Master>(setupData, rule);
}

WorkNumberAddition1PatternMaster PickSplit2(const WorkMixPatternSetupData& setupData, SplitRule rule) {
    return PickOfRow<WorkNumberDeconstructNew2Master>(setupData, rule);
}

}  // namespace MyProject::NumberDecompose
