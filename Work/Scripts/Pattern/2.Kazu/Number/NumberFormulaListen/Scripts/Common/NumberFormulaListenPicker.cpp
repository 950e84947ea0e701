/*
 * Chooses the formula a child hears, together with its correct result and one wrong answer.
 * PickFor draws through PickOnce, which reads the formula table and the task rows named by the
 * current row, finds the task and passes it to one of four pick functions. These differ in what is
 * drawn first: a result, a left number or a whole formula. The check functions test the task table
 * with the same filters the picks use, so a task that cannot be served is reported by its id.
 * Formulas are passed around as pointers to table rows.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/Common/NumberFormulaListenPicker.h"
#include <algorithm>
#include <array>
#include <set>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Master/Generated/WorkNumberFormulaListenTaskMasters.h"

namespace MyProject::NumberFormulaListen {

namespace {

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Keeps the input order and copies pointers only, so the list it returns depends on the table rows
// staying alive.
template <class Keep>
Formulas Where(const Formulas& formulas, Keep keep) {
    Formulas out;
    for (const Formula* formula : formulas)
        if (keep(*formula)) out.push_back(formula);
    return out;
}

// The text in what completes the error message, so callers pass a phrase such as "with the result
// 7".
const Formula* RandomOf(const Formulas& pool, const std::string& what) {
    if (pool.empty()) throw Platform::InvalidOperationException("listen to a formula: no formula " + what);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
}

Formulas WithResult(const Formulas& formulas, int result) {
    return Where(formulas, [result](const Formula& f) { return f.ResultNumber() == result; });
}

Formulas WithResultAndFirst(const Formulas& formulas, int result, const std::vector<int>& firsts) {
    return Where(formulas, [&](const Formula& f) { return f.ResultNumber() == result && Has(firsts, f.FirstNumber()); });
}

Formulas WithFirst(const Formulas& formulas, int first) {
    return Where(formulas, [first](const Formula& f) { return f.FirstNumber() == first; });
}

std::string Task(const std::string& where, int taskId) { return where + ": task " + std::to_string(taskId); }

// Repeated values count once: 7, 7, 9 gives 2.
size_t Distinct(const std::vector<int>& values) { return std::set<int>(values.begin(), values.end()).size(); }

// Serves the row types whose second numbers are not used: second stays empty, and the false flag
// makes Candidates demand a listed result.
template <class Row>
std::vector<ListTask> ListRows(const MasterTableObject<Row>& table) {
    std::vector<ListTask> out;
    for (const Row& row : table.All()) out.push_back({row.TaskId(), row.FirstNumbers(), {}, row.ResultNumbers(), false});
    return out;
}

// Overload resolution prefers this non-template version for the subtract-ten rows. They also carry
// second numbers, and the true flag lets an empty second or result list mean no limit.
std::vector<ListTask> ListRows(const MasterTableObject<WorkNumberSubtractTenListen1Master>& table) {
    std::vector<ListTask> out;
    for (const WorkNumberSubtractTenListen1Master& row : table.All())
        out.push_back({row.TaskId(), row.FirstNumbers(), row.SecondNumbers(), row.ResultNumbers(), true});
    return out;
}

// The row's "tasks" value selects the row type, while the table itself is fetched under the same
// key each time. A new kind needs a branch here, or it ends in the exception.
std::vector<ListTask> ListTasks(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const std::string& kind = setupData.Row().String("tasks");
    if (kind == "addition_of_ten") return ListRows(tables.Get<WorkNumberAdditionOfTenListen1Master>("tasks"));
    if (kind == "addition_up_to_twenty") return ListRows(tables.Get<WorkNumberAdditionUpToTwentyListen1Master>("tasks"));
    if (kind == "subtract_carry_down") return ListRows(tables.Get<WorkNumberSubtractCarryDownListen1Master>("tasks"));
    if (kind == "subtract_up_to_hundred") return ListRows(tables.Get<WorkNumberSubtractUpToHundredListen1Master>("tasks"));
    if (kind == "subtract_up_to_nineteen") return ListRows(tables.Get<WorkNumberSubtractUpToNineteenListen1Master>("tasks"));
    if (kind == "subtract_ten") return ListRows(tables.Get<WorkNumberSubtractTenListen1Master>("tasks"));
    throw Platform::InvalidOperationException("listen to a formula " + setupData.Row().Id() + ": the picker " + setupData.Row().String("picker") +
                                              " reads no task rows " + kind);
}

template <class Table>
Formulas Abstract(const Table& table) {
    return Formulas(table.AbstractAll().begin(), table.AbstractAll().end());
}

// Turns each kind of table into the same list of Formula pointers, so the pick functions need not
// know whether they handle additions, subtractions or three-number formulas.
Formulas FormulaRows(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const std::string& kind = setupData.Row().String("formulas");
    if (kind == "addition") return Abstract(tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("formulas"));
    if (kind == "subtract") return Abstract(tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("formulas"));
    if (kind == "addition_three") return Abstract(tables.GetObject<WorkNumberAdditionThree1PatternMasterTableObject>("formulas"));
    if (kind == "subtract_three") return Abstract(tables.GetObject<WorkNumberSubtractThree1PatternMasterTableObject>("formulas"));
    throw Platform::InvalidOperationException("listen to a formula " + setupData.Row().Id() + ": no formulas " + kind);
}

}  // namespace

// Here the task's pattern ids are results. If 7 is drawn, the formula is one that gives 7, and the
// wrong answer is another id from the same task.
Pick PickByResult(const WorkTaskPatternMaster& task, const Formulas& formulas) {
    Pick pick;
    pick.correct = UsedPatternIds::GetUnusedPatternId(task);
    // Needs an id that differs from the correct one, which is why CheckPatternTasks demands two
    // different results.
    pick.wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(task.PatternIds(), pick.correct);
    pick.formula = RandomOf(WithResult(formulas, pick.correct), "with the result " + std::to_string(pick.correct));
    return pick;
}

// Works like PickByResult but on a listed task, and the formula must also start with one of the
// task's left numbers.
Pick PickByResultList(const ListTask& task, const Formulas& formulas) {
    Pick pick;
    pick.correct = UsedValuesStatic2::Get(task.result);
    pick.wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(task.result, pick.correct);
    pick.formula = RandomOf(WithResultAndFirst(formulas, pick.correct, task.first),
                            "with the result " + std::to_string(pick.correct) + " and a listed left number");
    return pick;
}

// Here the pattern ids are left numbers. The formula is drawn among those starting with the chosen
// number, and the correct answer follows from it.
Pick PickByFirstNumber(const WorkTaskPatternMaster& task, const Formulas& formulas) {
    Pick pick;
    const int first = UsedPatternIds::GetUnusedPatternId(task);
    pick.formula = RandomOf(WithFirst(formulas, first), "with the left number " + std::to_string(first));
    pick.correct = pick.formula->ResultNumber();
    // Collects the wrong answers from 1 up to just below the left number, without the correct one.
    // Left number 5 with result 3 gives 1, 2, 4. The list is empty for left number 1, and for 2
    // with result 1.
    std::vector<int> below;
    for (int n = 1; n < first; ++n)
        if (n != pick.correct) below.push_back(n);
    pick.wrong = Sorvel::EnumerableExtensionMethods::ElementAtRandom(below, 2);
    return pick;
}

// The left number must be listed in either case. Without the optional flag the result must be
// listed too, so an empty result list lets nothing through. With the flag, an empty second or
// result list sets no limit, and a filled one still has to match.
Formulas Candidates(const ListTask& task, const Formulas& formulas) {
    return Where(formulas, [&task](const Formula& f) {
        if (!Has(task.first, f.FirstNumber())) return false;
        if (!task.secondAndResultOptional) return Has(task.result, f.ResultNumber());
        return (task.second.empty() || Has(task.second, f.SecondNumber())) && (task.result.empty() || Has(task.result, f.ResultNumber()));
    });
}

Pick PickFiltered(const ListTask& task, const Formulas& formulas) {
    Pick pick;
    // The formula is drawn first and the answer taken from it, so formulas that share a result
    // each count as separate candidates.
    pick.formula = UsedPatternMasters::Get(Candidates(task, formulas));
    pick.correct = pick.formula->ResultNumber();
    // 0 has no number below it with a voice.
    static constexpr std::array<int, 2> kSteps{-1, 1};
    // A result of 8 gives 7 or 9. The value is not compared with the task's result list, so it may
    // lie outside it.
    pick.wrong = pick.correct == 0 ? 1 : pick.correct + Sorvel::RandomUtils::RandomAt(kSteps);
    return pick;
}

// With idsAreResults the ids are checked as PickByResult reads them, otherwise as left numbers for
// PickByFirstNumber. The first problem found throws, so later tasks are not looked at.
void CheckPatternTasks(const std::vector<const WorkTaskPatternMaster*>& tasks, bool idsAreResults, const Formulas& formulas,
                       const std::string& where) {
    for (const WorkTaskPatternMaster* task : tasks) {
        const std::string at = Task(where, task->TaskId());
        if (task->PatternIds().empty()) throw Platform::InvalidOperationException(at + " lists no pattern id");
        // Ids 6, 6 fail here: they are two entries but one result, which leaves nothing to offer
        // as the wrong answer.
        if (idsAreResults && Distinct(task->PatternIds()) < 2)
            throw Platform::InvalidOperationException(at + " lists fewer than two different results");
        for (int id : task->PatternIds()) {
            const std::string what = at + ": " + std::to_string(id);
            if (idsAreResults && WithResult(formulas, id).empty()) throw Platform::InvalidOperationException(what + " is the result of no formula");
            // Tested before the lookup below, so an id of 0 is reported as out of range and not as
            // a missing formula.
            if (!idsAreResults && id < 1) throw Platform::InvalidOperationException(what + " is below 1, no left number to take from");
            if (!idsAreResults && WithFirst(formulas, id).empty()) throw Platform::InvalidOperationException(what + " is the left number of no formula");
        }
    }
}

void CheckListTasks(const std::vector<ListTask>& tasks, bool filtered, const Formulas& formulas, const std::string& where) {
    for (const ListTask& task : tasks) {
        const std::string at = Task(where, task.taskId);
        // A filtered task needs just one candidate, since PickFiltered derives the wrong answer
        // from the result and not from the list. The rule of two results below therefore does not
        // apply to it.
        if (filtered) {
            if (Candidates(task, formulas).empty()) throw Platform::InvalidOperationException(at + " lets no formula through");
            continue;
        }
        if (Distinct(task.result) < 2) throw Platform::InvalidOperationException(at + " lists fewer than two different results");
        // Any listed result may be the one drawn, so each needs a formula of its own that starts
        // with a listed left number.
        for (int result : task.result)
            if (WithResultAndFirst(formulas, result, task.first).empty())
                throw Platform::InvalidOperationException(at + ": the result " + std::to_string(result) + " has no formula with a listed left number");
    }
}

namespace {

Pick PickOnce(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const std::string where = "listen to a formula " + row.Id();
    const std::string& picker = row.String("picker");
    // This list is local, but the formula pointer in the returned Pick leads to a table row, not
    // into the list.
    const Formulas formulas = FormulaRows(setupData);
    const int taskId = setupData.TaskId();
    // These two pickers read WorkTaskPatternMaster rows; the others read the list rows that
    // ListTasks converts.
    const bool byPattern = picker == "result" || picker == "first_number";
    // Rejects a row whose picker and task kind do not belong together, before the task table is
    // fetched as a particular row type. Picker "filtered" with tasks "pattern" fails, and so does
    // "result" with "subtract_ten".
    if (byPattern != row.Is("tasks", "pattern"))
        throw Platform::InvalidOperationException(where + ": the picker " + picker + " cannot read the task rows " + row.String("tasks"));
    if (byPattern) {
        const std::vector<WorkTaskPatternMaster>& rows = setupData.Tables().Get<WorkTaskPatternMaster>("tasks").All();
        // The check covers all rows of the table, not just the current task, so a faulty row can
        // show up while another task is being played.
        setupData.Tables().CheckOnce([&] {
            std::vector<const WorkTaskPatternMaster*> tasks;
            for (const WorkTaskPatternMaster& task : rows) tasks.push_back(&task);
            CheckPatternTasks(tasks, picker == "result", formulas, where);
        });
        const WorkTaskPatternMaster* found = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, taskId);
        if (!found) throw Platform::InvalidOperationException(Task(where, taskId) + " has no task row");
        return picker == "result" ? PickByResult(*found, formulas) : PickByFirstNumber(*found, formulas);
    }
    const std::vector<ListTask> tasks = ListTasks(setupData);
    setupData.Tables().CheckOnce([&] { CheckListTasks(tasks, picker == "filtered", formulas, where); });
    // Points into the local tasks vector, so the pick has to be made before this function returns.
    const ListTask* found = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, taskId);
    if (!found) throw Platform::InvalidOperationException(Task(where, taskId) + " has no task row");
    // A picker name other than "result", "first_number" and "filtered" is treated as a result
    // list, in the check above as well as here.
    return picker == "filtered" ? PickFiltered(*found, formulas) : PickByResultList(*found, formulas);
}

}  // namespace

Pick PickFor(const WorkMixPatternSetupData& setupData) {
    // The formula is the question the child hears.
    return AskedInScene::DrawNew([&] { return PickOnce(setupData); }, [](const Pick& pick) {
        // The key holds the symbol and all the numbers: 3 + 4 with the symbol "+" becomes "heard:+
        // 3 4". The wrong answer is left out, so the same formula with another wrong answer has
        // the same key.
        std::string heard = "heard:" + pick.formula->Symbol();
        for (int number : pick.formula->Numbers()) heard += " " + std::to_string(number);
        return heard;
    });
}

// Names the same two kinds that FormulaRows maps to the three-number tables, so a further kind of
// that sort has to be added in both places.
bool IsThreeNumbers(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    return row.Is("formulas", "addition_three") || row.Is("formulas", "subtract_three");
}

}  // namespace MyProject::NumberFormulaListen
