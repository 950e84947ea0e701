#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberStepChoices.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/Common/NumberSubtractRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"

namespace MyProject::NumberSubtractRowPicker {

namespace {

const NumberSubtractUpToTen::ScreenRule* UpToTenRule(const std::string& picker) {
    if (picker == "up_to_ten") return &NumberSubtractUpToTen::AnyFact();
    if (picker == "up_to_ten_result_on_line") return &NumberSubtractUpToTen::ResultOnLine();
    if (picker == "up_to_ten_both_on_line") return &NumberSubtractUpToTen::BothOnLine();
    return nullptr;
}

}  // namespace

WorkNumberSubtract1PatternMaster Pick(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& problems = tables.GetObject<WorkNumberSubtract1PatternMasterTableObject>("problems");
    const std::string& tasksName = row.TablePath("tasks");
    const std::string& picker = row.String("picker");
    if (const NumberSubtractUpToTen::ScreenRule* rule = UpToTenRule(picker)) {
        const auto& tasks = tables.Get<WorkNumberSubtractUpToTen1Master>("tasks");
        NumberSubtractUpToTen::CheckTasks(tasks.All(), tasksName, problems, *rule);
        return NumberSubtractUpToTen::PickProblem(tasks, tasksName, problems, setupData.TaskId(), *rule);
    }
    if (picker == "few" || picker == "few_on_line")
        return NumberSubtractFew::PickProblem(tables.Get<WorkTaskPatternMaster>("tasks"), tasksName, problems, setupData.TaskId(),
                                              picker == "few" ? NumberSubtractFew::Shown::Pictures : NumberSubtractFew::Shown::OnLine);
    if (picker == "less_than") return NumberSubtractLessThan::PickProblem(tables.Get<WorkNumberSubtractLessThan1Master>("tasks"), tasksName, problems, setupData.TaskId());
    if (picker == "round_number")
        return NumberSubtractRoundNumber::GetPatternMaster(tables.Get<WorkTaskPatternMaster>("tasks"), tasksName, problems, setupData.TaskId());
    throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": unknown picker " + picker);
}

int Step(const WorkRow& row) {
    if (!row.Kind().FindParam("step")) return 1;
    const int step = row.Int("step");
    if (step < 1) throw Platform::InvalidOperationException("subtraction work " + row.Id() + ": a step of " + std::to_string(step));
    return step;
}

void SetNumbersTitle(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber) {
    setupData.SetRowTitle({{"left", std::to_string(leftNumber), VoiceUtils::GetVoiceFileName(leftNumber)},
                           {"right", std::to_string(rightNumber), VoiceUtils::GetVoiceFileName(rightNumber)}});
}

std::vector<int> ChoiceNumbers(const WorkRow& row, int correctNumber) {
    if (Step(row) > 1) return NumberStepChoices::Create(correctNumber, Step(row));
    return ChoiceNumbersCreator::Create(correctNumber, row.Int("choice_range"), row.Int("choice_max"), row.Int("choice_count"), row.Int("choice_min"));
}

}  // namespace MyProject::NumberSubtractRowPicker
