/*
 * Draws the subtraction problem of a task from the row's tables, with the row's picker string
 * choosing the rule set that does the work. Pick and PickPair pass their draw to
 * AskedInScene::DrawNew together with text keys built from the formulas, and throw on a picker
 * they cannot serve. For line screens, LineProblem puts the landing number into the result,
 * LineBounds gives the range of numerals, and CheckOnLine compares the two. CheckTwoDigitTasks
 * runs that same chain ahead of the draw, over the candidates of the task rows.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include <algorithm>
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/Common/NumberSubtractRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/Common/NumberSubtractTwoDigitPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"

namespace MyProject::NumberSubtractRowPicker {

namespace {

// Null means the picker is not a within-ten one; PickOnce then goes on to its other branches.
const NumberSubtractUpToTen::ScreenRule* UpToTenRule(const std::string& picker) {
    if (picker == "up_to_ten") return &NumberSubtractUpToTen::AnyFact();
    if (picker == "up_to_ten_result_on_line") return &NumberSubtractUpToTen::ResultOnLine();
    if (picker == "up_to_ten_both_on_line") return &NumberSubtractUpToTen::BothOnLine();
    return nullptr;
}

// Gives text such as "12-3=9". It serves as the question key as well as the wording of errors, so
// a change of format also changes what counts as the same question.
std::string Formula(const WorkNumberSubtract1PatternMaster& p) {
    return std::to_string(p.LeftNumber()) + "-" + std::to_string(p.RightNumber()) + "=" + std::to_string(p.ResultNumber());
}

// Once per scene: the two-digit task rows against the picker, and on a line screen every problem they may
// draw against the line, so a table a screen cannot answer fails its first task.
void CheckTwoDigitTasks(const WorkMixPatternSetupData& setupData, const std::string& picker) {
    WorkRowTables& tables = setupData.Tables();
    const WorkRow& row = setupData.Row();
    tables.CheckOnce([&] {
        const auto& problems = tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems");
        const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
        NumberSubtractTwoDigitPicks::CheckTasks(picker, tasks.All(), row.TablePath("tasks"), problems);
        // For a pair picker, or a row kind without a "line", the check ends with the task rows.
        if (!row.Kind().FindParam("line") || NumberSubtractTwoDigitPicks::IsPair(picker)) return;
        for (const WorkTaskPatternMaster& task : tasks.All())
            for (int value : task.PatternIds()) {
                // The two up-to-hundred pickers are tried with each subtrahend of their list; the
                // other pickers pass through the loop once, with 0.
                std::vector<int> subtrahends{0};
                if (picker == "up_to_hundred" || picker == "up_to_hundred_on_line") subtrahends = NumberSubtractTwoDigitPicks::UpToHundredSubtrahends();
                for (int subtrahend : subtrahends)
                    for (const WorkNumberSubtract1PatternMaster& p : NumberSubtractTwoDigitPicks::Candidates(picker, problems, value, subtrahend)) {
                        // The bounds are worked out anew for each candidate, because a "minuend"
                        // or "tens" line moves with the left number.
                        const Bounds bounds = LineBounds(row, p);
                        CheckOnLine(row, LineProblem(row, p), bounds.min, bounds.max);
                    }
            }
    });
}

// Makes a single draw and does not look at what was asked before; Pick adds that. The task table
// is fetched inside the branches because its master type depends on the picker, while the problems
// table has one type for all of them.
WorkNumberSubtract1PatternMaster PickOnce(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& problems = tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems");
    const std::string& tasksName = row.TablePath("tasks");
    const std::string& picker = row.String("picker");
    if (const NumberSubtractUpToTen::ScreenRule* rule = UpToTenRule(picker)) {
        const auto& tasks = tables.Get<WorkNumberSubtractUpToTen1Master>("tasks");
        // The whole table is checked before the draw, so a bad row shows up even when another task
        // is being set up.
        NumberSubtractUpToTen::CheckTasks(tasks.All(), tasksName, problems, *rule);
        return NumberSubtractUpToTen::PickProblem(tasks, tasksName, problems, setupData.TaskId(), *rule);
    }
    if (picker == "few" || picker == "few_on_line")
        return NumberSubtractFew::PickProblem(tables.Get<WorkTaskPatternMaster>("tasks"), tasksName, problems, setupData.TaskId(),
                                              picker == "few" ? NumberSubtractFew::Shown::Pictures : NumberSubtractFew::Shown::OnLine);
    if (NumberSubtractTwoDigitPicks::IsSingle(picker)) {
        CheckTwoDigitTasks(setupData, picker);
        return NumberSubtractTwoDigitPicks::Pick(picker, tables.Get<WorkTaskPatternMaster>("tasks"), tasksName, problems, setupData.TaskId());
    }
    if (picker == "less_than") return NumberSubtractLessThan::PickProblem(tables.Get<WorkNumberSubtractLessThan1Master>("tasks"), tasksName, problems, setupData.TaskId());
    if (picker == "round_number")
        return NumberSubtractRoundNumber::GetPatternMaster(tables.Get<WorkTaskPatternMaster>("tasks"), tasksName, problems, setupData.TaskId());
    throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": unknown picker " + picker);
}

}  // namespace

// DrawNew gets two keys for a problem: 7-3=4 has the question key "-7-3=4" and the result key
// "-4".
WorkNumberSubtract1PatternMaster Pick(const WorkMixPatternSetupData& setupData) {
    return AskedInScene::DrawNew([&] { return PickOnce(setupData); }, [](const WorkNumberSubtract1PatternMaster& p) { return "-" + Formula(p); },
                                 [](const WorkNumberSubtract1PatternMaster& p) { return "-" + std::to_string(p.ResultNumber()); });
}

std::vector<WorkNumberSubtract1PatternMaster> PickPair(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const std::string& picker = row.String("picker");
    // Checked first, so a single picker fails with this message before any table is read.
    if (!NumberSubtractTwoDigitPicks::IsPair(picker))
        throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": picker " + picker + " draws one problem, not a pair");
    CheckTwoDigitTasks(setupData, picker);
    // A task's few minuends give the same two facts again; the mission asks each pair once.
    return AskedInScene::DrawNew(
        [&] {
            return NumberSubtractTwoDigitPicks::PickPair(picker, tables.Get<WorkTaskPatternMaster>("tasks"), row.TablePath("tasks"),
                                                         tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems"), setupData.TaskId());
        },
        [](const std::vector<WorkNumberSubtract1PatternMaster>& pair) {
            std::vector<std::string> facts;
            for (const WorkNumberSubtract1PatternMaster& p : pair) facts.push_back(Formula(p));
            // Sorting makes the key independent of the order of the two facts: 12-3=9 with 11-4=7
            // gives "-pair:11-4=7:12-3=9" either way round. The order is that of text, not of
            // numbers, which is enough for comparing keys.
            std::sort(facts.begin(), facts.end());
            std::string question = "-pair";
            for (const std::string& fact : facts) question += ":" + fact;
            return question;
        });
}

// A minuend of 14 gives 5 to 14 for "minuend" and 6 to 14 for "minuend_8". "fixed" ignores the
// problem and takes both ends from the row. No range is clamped, so a minuend of 5 would start a
// "minuend" line at -4.
Bounds LineBounds(const WorkRow& row, const WorkNumberSubtract1PatternMaster& problem) {
    const std::string& line = row.String("line");
    const int m = problem.LeftNumber();
    if (line == "minuend") return {m - 9, m};
    if (line == "minuend_8") return {m - 8, m};
    // Integer division drops the ones: 34 gives 31 to 39. A round minuend lies off its own line,
    // as 40 gives 41 to 49, and CheckOnLine rejects it.
    if (line == "tens") return {m / 10 * 10 + 1, m / 10 * 10 + 9};
    if (line == "fixed") return {row.Int("line_start"), row.Int("line_end")};
    throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": unknown line " + line);
}

Bounds LineBounds(const WorkRow& row, const std::vector<WorkNumberSubtract1PatternMaster>& problems) {
    // max_element returns the end iterator for an empty list, which must not be dereferenced, so
    // this test has to come first.
    if (problems.empty()) throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": no problem to lay a line for");
    const auto larger = std::max_element(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.LeftNumber() < b.LeftNumber(); });
    return LineBounds(row, *larger);
}

// Swaps the right number and the result when the hops land on the subtrahend: 9-3=6 becomes 9-6=3,
// so ResultNumber is 3, the landing numeral. Kinds without the "on_line" parameter are recognised
// before its value is read and get the problem unchanged.
WorkNumberSubtract1PatternMaster LineProblem(const WorkRow& row, const WorkNumberSubtract1PatternMaster& problem) {
    if (!row.Kind().FindParam("on_line") || !row.Is("on_line", "subtrahend")) return problem;
    return WorkNumberSubtract1PatternMaster(problem.LeftNumber(), problem.ResultNumber(), problem.RightNumber());
}

// Expects the problem as LineProblem returns it, since the result is taken as the landing numeral.
// Both ends of the range are allowed. The right number is not tested: 12-3=9 passes on a line from
// 5 to 14, although 3 is not on it, but fails on one from 11 to 19.
void CheckOnLine(const WorkRow& row, const WorkNumberSubtract1PatternMaster& problem, int minNumber, int maxNumber) {
    auto on = [&](int n) { return minNumber <= n && n <= maxNumber; };
    if (!on(problem.LeftNumber()) || !on(problem.ResultNumber()))
        throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": " + Formula(problem) + " is off the number line from " +
                                                  std::to_string(minNumber) + " to " + std::to_string(maxNumber));
}

int Step(const WorkRow& row) {
    if (!row.Kind().FindParam("step")) return 1;
    const int step = row.Int("step");
    // Zero and negative steps are refused, so callers can count on at least 1.
    if (step < 1) throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": a step of " + std::to_string(step));
    return step;
}

// Each entry carries the placeholder's name, the text to show and the voice file for the same
// number, so sight and sound stay in agreement.
void SetNumbersTitle(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber) {
    setupData.SetRowTitle({{"left", std::to_string(leftNumber), VoiceUtils::GetVoiceFileName(leftNumber)},
                           {"right", std::to_string(rightNumber), VoiceUtils::GetVoiceFileName(rightNumber)}});
}

std::vector<int> ChoiceNumbers(const WorkRow& row, int correctNumber) {
    // With a step above 1 the row's "choice_" columns are not read at all; changing them has no
    // effect on such a row.
    if (Step(row) > 1) return NumberStepChoices::Create(correctNumber, Step(row));
    return ChoiceNumbersCreator::Create(correctNumber, row.Int("choice_range"), row.Int("choice_max"), row.Int("choice_count"), row.Int("choice_min"));
}

}  // namespace MyProject::NumberSubtractRowPicker
