/*
 * Chooses subtraction problems from a table by the name of a picker, which decides whether a
 * task's pattern ids are read as subtrahends, minuends or tens. Candidates holds the filters for
 * single problems, and both CheckTasks and Pick go through it, so what is checked and what is
 * drawn follow the same rules. Pairs share PairValues, OnePerMinuend and TenRows between check and
 * draw in the same way. CheckTasks tries the values a task may draw, while Pick and PickPair draw
 * at random.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPicks.h"
#include <algorithm>
#include <set>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractTaskRow.h"

namespace MyProject::NumberSubtractTwoDigitPicks {

namespace {

using Table = WorkNumberSubtract1PatternMasterTableObject;

// Being noreturn, it lets callers go on as if the tested condition held, and lets Pick end a
// branch with it instead of a return.
[[noreturn]] void Fail(const std::string& tableName, int taskId, const std::string& what) {
    throw Platform::InvalidOperationException(tableName + ": task " + std::to_string(taskId) + " " + what);
}

// The subtrahend each pair picker leaves out.
int LeftOut(const std::string& picker) {
    if (picker == "carry_down_no_9") return 9;
    if (picker == "carry_down_pair") return 2;
    // Matches no id as long as ids are not negative, so Without then keeps the full list.
    return -1;
}

std::vector<int> Without(const std::vector<int>& ids, int leftOut) {
    std::vector<int> kept;
    for (int id : ids)
        if (id != leftOut) kept.push_back(id);
    return kept;
}

// carry_down_pair does not belong here: IsSingle builds on this test, and that picker is drawn
// through PickPair.
bool IsCarryDown(const std::string& picker) { return picker == "carry_down" || picker == "carry_down_no_9"; }
bool IsUpToHundred(const std::string& picker) { return picker == "up_to_hundred" || picker == "up_to_hundred_on_line"; }

// Taking nothing is no subtraction here, and a counter that starts at its answer could never be answered.
template <class Keep>
std::vector<Problem> Where(const Table& problems, Keep keep) {
    std::vector<Problem> rows;
    for (const Problem& p : problems.All())
        if (p.RightNumber() >= 1 && keep(p)) rows.push_back(p);
    return rows;
}

// The rows with the subtrahend among the minuends, one per minuend (a random one of its rows).
std::vector<Problem> OnePerMinuend(const Table& problems, int subtrahend, const std::vector<int>* minuends) {
    // With minuends null any minuend passes; an empty list lets none through.
    std::vector<Problem> rows = Where(problems, [&](const Problem& p) {
        return p.RightNumber() == subtrahend && (!minuends || std::find(minuends->begin(), minuends->end(), p.LeftNumber()) != minuends->end());
    });
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    std::vector<Problem> distinct;
    std::set<int> seen;
    // The shuffle above makes the first row seen for a minuend a random one. Minuends 12, 13, 12
    // come down to two rows, so two rows taken from the result have different minuends.
    for (const Problem& p : rows)
        if (seen.insert(p.LeftNumber()).second) distinct.push_back(p);
    return distinct;
}

// Needs at least two rows, since begin() + 2 would otherwise lie past the end; callers test the
// size first. With exactly two, nothing is erased and just the order changes.
std::vector<Problem> TwoAtRandom(std::vector<Problem> rows) {
    Sorvel::EnumerableExtensionMethods::Shuffle(rows);
    rows.erase(rows.begin() + 2, rows.end());
    return rows;
}

// 15 - 10 = 5 fits by its subtrahend and 13 - 3 = 10 by its result.
std::vector<Problem> TenRows(const Table& problems) {
    return Where(problems, [](const Problem& p) { return p.RightNumber() == 10 || p.ResultNumber() == 10; });
}

// The subtrahends a pair task may draw, and the minuends its rows come from (null: any).
struct PairDraw {
    std::vector<int> subtrahends;
    // Points into the task's own id list, so the task must outlive the draw.
    const std::vector<int>* minuends = nullptr;
};
PairDraw PairValues(const std::string& picker, const WorkTaskPatternMaster& task) {
    // Here the ids are minuends and the subtrahends are derived from them; for the other pickers
    // the ids are the subtrahends themselves.
    if (picker == "up_to_nineteen_pair") return {UpToNineteenPairSubtrahends(task.PatternIds()), &task.PatternIds()};
    return {Without(task.PatternIds(), LeftOut(picker)), nullptr};
}

void CheckPairTask(const std::string& picker, const WorkTaskPatternMaster& task, const std::string& tableName, const Table& problems) {
    if (picker == "ten_new_pair") {
        if (TenRows(problems).size() < 2) Fail(tableName, task.TaskId(), "needs two problems that take 10 or leave 10");
        return;
    }
    const PairDraw draw = PairValues(picker, task);
    if (draw.subtrahends.empty()) Fail(tableName, task.TaskId(), "leaves no subtrahend to draw a pair with");
    // The draw may land on any of these subtrahends, so one that lacks two minuends fails the task
    // now rather than when it happens to be drawn.
    for (int subtrahend : draw.subtrahends)
        if (OnePerMinuend(problems, subtrahend, draw.minuends).size() < 2)
            Fail(tableName, task.TaskId(), "may draw the subtrahend " + std::to_string(subtrahend) + ", but fewer than two minuends have a problem with it");
}

}  // namespace

// These names are the ones Candidates has a branch for; a new single picker needs an entry in
// both.
bool IsSingle(const std::string& picker) {
    return IsCarryDown(picker) || picker == "up_to_nineteen" || IsUpToHundred(picker) || picker == "ten_new" || picker == "ten_new_take_ten" ||
           picker == "ten_new_over_ten";
}

bool IsPair(const std::string& picker) { return picker == "carry_down_pair" || picker == "up_to_nineteen_pair" || picker == "ten_new_pair"; }

const std::vector<int>& UpToHundredSubtrahends() {
    // Stops at 8 because on the line the ones digit must be greater than the subtrahend, and with
    // 9 taken no digit is. Static, so the returned reference stays valid.
    static const std::vector<int> kSubtrahends{1, 2, 3, 4, 5, 6, 7, 8};
    return kSubtrahends;
}

std::vector<int> UpToNineteenPairSubtrahends(const std::vector<int>& minuends) {
    std::vector<int> kept;
    // The difference must stay above 10 for all the minuends, so the smallest decides: 15 and 17
    // give 1 to 4, as 15 - 5 is already 10. A minuend of 11 leaves nothing, while an empty list
    // keeps 1 to 9.
    for (int s = 1; s <= 9; ++s)
        if (std::all_of(minuends.begin(), minuends.end(), [&](int m) { return m - s > 10; })) kept.push_back(s);
    return kept;
}

std::vector<Problem> Candidates(const std::string& picker, const Table& problems, int value, int subtrahend) {
    // A subtrahend the picker leaves out is never drawn, so nothing may come of it.
    if (IsCarryDown(picker)) return Where(problems, [&](const Problem& p) { return p.RightNumber() == value && value != LeftOut(picker); });
    // value is the minuend: for 17, 17 - 5 = 12 fits, but 17 - 7 = 10 does not.
    if (picker == "up_to_nineteen")
        return Where(problems, [&](const Problem& p) { return p.LeftNumber() == value && p.RightNumber() < 10 && p.ResultNumber() > 10; });
    // Just the tens of value count, so 40 and 47 both stand for 40 to 49. With 5 taken, 47 - 5
    // fits on the line too, since 7 > 5, while 45 - 5 and 43 - 5 are left out there.
    if (IsUpToHundred(picker)) {
        const bool onLine = picker == "up_to_hundred_on_line";
        return Where(problems, [&](const Problem& p) {
            return p.LeftNumber() / 10 == value / 10 && p.RightNumber() == subtrahend && (!onLine || p.LeftNumber() % 10 > p.RightNumber());
        });
    }
    if (picker == "ten_new")
        return Where(problems, [&](const Problem& p) { return p.LeftNumber() == value && (p.RightNumber() == 10 || p.ResultNumber() == 10); });
    // 17 - 10 = 7 fits; 20 - 10 = 10 does not, although ten_new accepts it.
    if (picker == "ten_new_take_ten")
        return Where(problems, [&](const Problem& p) { return p.LeftNumber() == value && p.RightNumber() == 10 && p.ResultNumber() < 10; });
    if (picker == "ten_new_over_ten")
        return Where(problems, [&](const Problem& p) {
            // 15 - 12 = 3 fits. 15 - 15 = 0 and 25 - 11 = 14 fall outside the results 1 to 9.
            return p.LeftNumber() == value && p.RightNumber() >= 11 && p.ResultNumber() >= 1 && p.ResultNumber() <= 9;
        });
    // Pair pickers end up here as well, since their rows are not chosen by this function.
    throw Platform::InvalidOperationException("two-digit subtraction: unknown picker " + picker);
}

void CheckTasks(const std::string& picker, const std::vector<WorkTaskPatternMaster>& tasks, const std::string& tableName, const Table& problems) {
    for (const WorkTaskPatternMaster& task : tasks) {
        if (IsPair(picker)) {
            CheckPairTask(picker, task, tableName, problems);
            continue;
        }
        // The left-out subtrahend is dropped before the loop; Candidates returns nothing for it,
        // which would fail a task that never draws it.
        const std::vector<int> values = Without(task.PatternIds(), LeftOut(picker));
        if (values.empty()) Fail(tableName, task.TaskId(), "has no value to draw");
        for (int value : values) {
            if (IsUpToHundred(picker)) {
                // Each tens digit needs a problem for at least one subtrahend; a lacking pair is drawn again.
                const auto& subtrahends = UpToHundredSubtrahends();
                // Fails when none of the eight subtrahends gives a problem; one that does is
                // enough.
                if (std::none_of(subtrahends.begin(), subtrahends.end(), [&](int s) { return !Candidates(picker, problems, value, s).empty(); }))
                    Fail(tableName, task.TaskId(), "may draw the tens of " + std::to_string(value) + ", but no problem of 1 to 8 taken fits it");
            } else if (Candidates(picker, problems, value).empty()) {
                Fail(tableName, task.TaskId(), "may draw " + std::to_string(value) + ", but no problem of picker " + picker + " fits it");
            }
        }
    }
}

// Draws one problem for a single picker. The carry-down pickers draw a subtrahend, the hundred
// pickers a tens value and a subtrahend, and the rest a minuend; Candidates then gives the rows to
// choose from.
Problem Pick(const std::string& picker, const Tasks& tasks, const std::string& tableName, const Table& problems, int taskId) {
    const WorkTaskPatternMaster& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    if (IsCarryDown(picker)) {
        const std::vector<int> subtrahends = Without(task.PatternIds(), LeftOut(picker));
        if (subtrahends.empty()) Fail(tableName, taskId, "has no subtrahend to draw");
        // Drawn from the filtered list, because the task's own ids may still contain the 9 that
        // carry_down_no_9 leaves out.
        const int subtrahend = UsedValuesStatic::Get(subtrahends);
        const std::vector<Problem> rows = Candidates(picker, problems, subtrahend);
        if (rows.empty()) Fail(tableName, taskId, "drew the subtrahend " + std::to_string(subtrahend) + ", which no problem has");
        // rows.front() is evaluated before the call, so the empty test above has to come first;
        // the same holds for the other draws below.
        return Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows, rows.front());
    }
    if (task.PatternIds().empty()) Fail(tableName, taskId, "has no value to draw");
    if (IsUpToHundred(picker)) {
        // Each attempt spends a pattern id and a subtrahend; bounded so a table without any fit fails.
        const size_t attempts = task.PatternIds().size() * UpToHundredSubtrahends().size() * 2;
        for (size_t k = 0; k < attempts; ++k) {
            const int id = UsedPatternIds::GetUnusedPatternId(task);
            const int subtrahend = UsedValuesStatic2::Get(UpToHundredSubtrahends());
            const std::vector<Problem> rows = Candidates(picker, problems, id, subtrahend);
            if (!rows.empty()) return Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows, rows.front());
        }
        Fail(tableName, taskId, "found no problem in " + std::to_string(attempts) + " draws of tens and subtrahend");
    }
    const int value = UsedPatternIds::GetUnusedPatternId(task);
    const std::vector<Problem> rows = Candidates(picker, problems, value);
    if (rows.empty()) Fail(tableName, taskId, "drew " + std::to_string(value) + ", but no problem of picker " + picker + " fits it");
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows, rows.front());
}

// Draws two problems. Except for ten_new_pair, they share one subtrahend and differ in their
// minuend. Check the name with IsPair first: an unknown one is not refused here but has its ids
// taken as subtrahends.
std::vector<Problem> PickPair(const std::string& picker, const Tasks& tasks, const std::string& tableName, const Table& problems, int taskId) {
    if (picker == "ten_new_pair") {
        // Any two, whatever the task: there is no memory across tasks.
        const std::vector<Problem> rows = TenRows(problems);
        if (rows.size() < 2) Fail(tableName, taskId, "needs two problems that take 10 or leave 10");
        return TwoAtRandom(rows);
    }
    const WorkTaskPatternMaster& task = NumberSubtractTaskRow::Find(tasks, tableName, taskId);
    // draw may point into task's ids, and task stays in scope until the rows have been chosen.
    const PairDraw draw = PairValues(picker, task);
    if (draw.subtrahends.empty()) Fail(tableName, taskId, "leaves no subtrahend to draw a pair with");
    const int subtrahend = UsedValuesStatic::Get(draw.subtrahends);
    const std::vector<Problem> rows = OnePerMinuend(problems, subtrahend, draw.minuends);
    // Also guards TwoAtRandom, which relies on two rows being there.
    if (rows.size() < 2)
        Fail(tableName, taskId, "drew the subtrahend " + std::to_string(subtrahend) + ", but fewer than two minuends have a problem with it");
    return TwoAtRandom(rows);
}

}  // namespace MyProject::NumberSubtractTwoDigitPicks
