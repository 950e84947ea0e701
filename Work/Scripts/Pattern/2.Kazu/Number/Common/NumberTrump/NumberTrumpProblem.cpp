/*
 * Draws the formula of a card task and tells how its sign is read. The row chooses the way: a
 * picker of total goes through the addition tables, anything else through the subtraction picker.
 * Pick wraps either draw in AskedInScene, which knows a formula by a text key built from its
 * numbers. RequireChoices is a separate check for callers that offer cards.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"

namespace MyProject::NumberTrumpProblem {

namespace {
Problem PickAddition(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const int taskId = setupData.TaskId();
    const auto& task = NumberAdditionProblemPicker::FindTaskRow(tables.Get<WorkNumberAddition1Master>("tasks").All(), taskId);
    // The total is drawn first and the problem is looked up by it: a drawn 7 might give the row 3,
    // 4, 7.
    const int total = NumberAdditionProblemPicker::DrawTotal(task.TotalNumbers());
    const WorkNumberAddition1PatternMaster* row =
        NumberAdditionProblemPicker::FindByTotal(tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems"), total);
    // The task allows a total that no problem row has; the message names the table and the task so
    // the entry can be found.
    if (!row)
        throw Platform::InvalidOperationException("card addition: no addition row with the total " + std::to_string(total) + " in " +
                                                  setupData.Row().TablePath("problems") + " (task " + std::to_string(taskId) + ")");
    return Problem{row->LeftNumber(), row->RightNumber(), row->TotalNumber(), row->Numbers()};
}
}  // namespace

namespace {
// A kind without the choice is one of subtraction's own screens: it draws by left numbers and subtracts.
bool Chooses(const WorkRow& row, std::string_view choice, std::string_view value) { return row.Kind().FindParam(choice) && row.Is(choice, value); }
}  // namespace

Problem Pick(const WorkMixPatternSetupData& setupData) {
    // A task row's one or two numbers give the same formula again; the mission asks each once.
    return AskedInScene::DrawNew(
        [&] { return Chooses(setupData.Row(), "picker", "total") ? PickAddition(setupData) : NumberSubtractLeftNumberPick::Pick(setupData); },
        [](const Problem& problem) {
            // Numbers 9, 4, 5 give trump-formula:9:4:5. The colons keep 1, 12 apart from 11, 2,
            // and the order counts, so 4 + 5 and 5 + 4 are two questions.
            std::string question = "trump-formula";
            for (int n : problem.sampleNumbers) question += ":" + std::to_string(n);
            return question;
        });
}

// Depends on the sign choice alone and not on picker, so an addition row needs both set. Whatever
// is not plus is read as minus, even a row kind with no sign choice.
const char* SignTextKey(const WorkMixPatternSetupData& setupData) { return Chooses(setupData.Row(), "sign", "plus") ? "formula.plus" : "formula.minus"; }

const std::vector<int>& RequireChoices(const std::vector<int>& choices, int count, int rightNumber, int taskId) {
    // The size is cast to int so that the comparison stays signed. More choices than count pass
    // untrimmed: four for a count of 3 are returned as four.
    if (static_cast<int>(choices.size()) < count)
        throw Platform::InvalidOperationException("card work: task " + std::to_string(taskId) + " asks " + std::to_string(rightNumber) +
                                                  ", which has too few wrong numbers for " + std::to_string(count) + " cards");
    return choices;
}

}  // namespace MyProject::NumberTrumpProblem
