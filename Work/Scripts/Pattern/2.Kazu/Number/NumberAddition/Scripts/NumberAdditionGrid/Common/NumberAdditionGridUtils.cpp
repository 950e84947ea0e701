/*
 * Draws the problem of an addition table from the tables of a work row. PickFromRow is the entry
 * point, reached through the picker registered for the plus sign: it checks all task rows, finds
 * the one for the task id, and chooses the addition table by mission number. PickPair then draws
 * two additions that fit together, and ProblemOf turns them into the headings of the table. The
 * addition rows are passed along as pointers into the loaded table, so that table has to stay
 * loaded until ProblemOf has read the numbers.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGrid/Common/NumberAdditionGridUtils.h"
#include <algorithm>
#include <string>
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTableMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberAdditionGrid {

namespace {
// Bounds the draws in PickPair, so a pool without a fitting pair ends in an exception instead of
// an endless loop.
constexpr int kTries = 10;
constexpr int kLastFirstHalfMission = 5;
// The handwriting canvas reads one digit.
constexpr int kLargestWrittenNumber = 9;

bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

std::string RowName(const WorkNumberAdditionGrid1Master& row) { return "addition table task row " + std::to_string(row.TaskId()); }
}  // namespace

// Checks the whole table, not just the task about to be shown. The shape limits shared by the grid
// screens come first; the digit limit applies to handwriting alone, where a total of 9 passes and
// 10 throws.
void Check(const std::vector<WorkNumberAdditionGrid1Master>& rows, NumberGrid::Screen screen) {
    std::vector<NumberGrid::TaskShape> shapes;
    for (const WorkNumberAdditionGrid1Master& row : rows)
        shapes.push_back({row.TaskId(), {row.Column(), row.Row(), row.AnswerCount(), row.ChoiceCount()}, !row.TotalNumbers().empty()});
    NumberGrid::CheckShapes(shapes, screen, "addition table");
    if (screen != NumberGrid::Screen::Handwriting) return;
    for (const WorkNumberAdditionGrid1Master& row : rows)
        for (int total : row.TotalNumbers())
            if (total > kLargestWrittenNumber)
                throw Platform::InvalidOperationException(RowName(row) + " (total " + std::to_string(total) + "): more than one written digit");
}

// Filters the pool down to the wanted totals, then draws a first row and looks for partners among
// the same filtered rows, so both totals are wanted ones. With a limit of 10, 2 + 3 and 4 + 5 fit,
// as the crossed sums 4 + 3 and 2 + 5 are both 7; 1 + 8 and 7 + 2 do not, as 7 + 8 is 15.
std::vector<const WorkNumberAddition1PatternMaster*> PickPair(const AdditionRows& pool, const std::vector<int>& totals, int limit, int taskId) {
    AdditionRows firsts;
    for (const WorkNumberAddition1PatternMaster* row : pool)
        if (Contains(totals, row->TotalNumber())) firsts.push_back(row);
    const std::string where = "addition table task row " + std::to_string(taskId);
    // Kept apart from the failure after the last draw, so the message tells a task whose totals
    // match nothing from one whose additions do not combine.
    if (firsts.empty()) throw Platform::InvalidOperationException(where + ": none of its totals is among the problems");
    for (int k = 0; k < kTries; ++k) {
        const WorkNumberAddition1PatternMaster* first = Sorvel::EnumerableExtensionMethods::ElementAtRandom(firsts);
        // Rebuilt on each try, because which rows fit depends on the first one drawn.
        AdditionRows seconds;
        for (const WorkNumberAddition1PatternMaster* row : firsts)
            if (row != first && row->LeftNumber() != first->LeftNumber() && row->RightNumber() != first->RightNumber() &&
                row->LeftNumber() + first->RightNumber() < limit && first->LeftNumber() + row->RightNumber() < limit)
                seconds.push_back(row);
        // A null second means this first row has no partner; the loop then spends another try on a
        // new first.
        if (const WorkNumberAddition1PatternMaster* second = Sorvel::EnumerableExtensionMethods::ElementAtRandom(seconds)) {
            std::vector<const WorkNumberAddition1PatternMaster*> pair{first, second};
            // The order decides which addition supplies the first heading on each side, so it is
            // shuffled to keep the first draw from always leading.
            Sorvel::EnumerableExtensionMethods::Shuffle(pair);
            return pair;
        }
    }
    throw Platform::InvalidOperationException(where + ": no two problems make a table in " + std::to_string(kTries) + " draws");
}

// Only the numbers are copied out of the rows, so the result does not depend on the pointers
// afterwards. For 2 + 3 and 4 + 5 the top holds 2 and 4, the left side 3 and 5, and the cells are
// 5, 7, 7 and 9: the two additions themselves plus the two crossed sums that PickPair limits.
NumberGrid::GridProblem ProblemOf(const WorkNumberAdditionGrid1Master& master, const std::vector<const WorkNumberAddition1PatternMaster*>& rows,
                                  NumberGrid::Screen screen) {
    NumberGrid::GridProblem problem;
    problem.taskId = master.TaskId();
    problem.shape = {master.Column(), master.Row(), master.AnswerCount(), master.ChoiceCount()};
    std::vector<int> tops, lefts;
    for (const WorkNumberAddition1PatternMaster* row : rows) {
        tops.push_back(row->LeftNumber());
        lefts.push_back(row->RightNumber());
    }
    problem.table = NumberGrid::GridTable::Make(problem.shape.column, problem.shape.row, tops, lefts, NumberGrid::GridTable::Sign::Plus);
    // Crossed sums need not be among the task's totals, so the handwriting screen gets the list of
    // sums it may ask; for other screens the field keeps its default.
    if (screen == NumberGrid::Screen::Handwriting) problem.askable = master.TotalNumbers();
    problem.isNoRepeat = true;
    return problem;
}

NumberGrid::GridProblem PickFromRow(const WorkMixPatternSetupData& setupData, NumberGrid::Screen screen) {
    WorkRowTables& tables = setupData.Tables();
    const std::vector<WorkNumberAdditionGrid1Master>& tasks = tables.Get<WorkNumberAdditionGrid1Master>("tasks").All();
    // Runs before the lookup, so a bad row anywhere in the table stops the draw even when another
    // task was requested.
    Check(tasks, screen);
    const WorkNumberAdditionGrid1Master* master = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!master) throw Platform::InvalidOperationException("addition table: no task row for task id " + std::to_string(setupData.TaskId()));
    // Mission 5 still reads "problems"; mission 6 is the first to read "later_problems".
    const bool isFirstHalf = setupData.MissionNumber().Value() <= kLastFirstHalfMission;
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>(isFirstHalf ? "problems" : "later_problems");
    AdditionRows pool;
    // Takes addresses inside the table object, which is why problems is bound by reference and not
    // copied.
    for (const WorkNumberAddition1PatternMaster& row : problems.All()) pool.push_back(&row);
    return ProblemOf(*master, PickPair(pool, master->TotalNumbers(), setupData.Row().Int("sum_limit"), master->TaskId()), screen);
}

namespace {
// The constant exists for the side effect of its initialiser, which runs during static
// initialisation and makes PickFromRow available for plus tables.
const bool kRegistered = NumberGrid::RegisterPicker(NumberGrid::GridTable::Sign::Plus, &PickFromRow);
}  // namespace

}  // namespace MyProject::NumberAdditionGrid
