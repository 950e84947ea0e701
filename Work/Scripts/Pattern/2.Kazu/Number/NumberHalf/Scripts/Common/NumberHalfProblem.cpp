/*
 * Chooses the total of a halves task and joins it with a picture. ChooseAsync first lets
 * ChooseTotal check the table, find the task's row and draw a number, and only then awaits the
 * picture. The check covers the whole table, so a bad row is reported even while another task is
 * being set up.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Master/Generated/Scripts/Runtime/WorkNumberHalf1Master.h"

namespace MyProject::NumberHalf {

// With HalfOneToSix a total of 13 passes, as 13 / 2 rounds down to 6, while 14 gives 7 and is
// refused. The lower limit of 2 is tested first and holds for every rule.
std::string TotalFault(int total, TotalRule rule) {
    if (total < 2) return "a total below 2 leaves a half of nothing";
    switch (rule) {
        case TotalRule::FromTwo:
            return {};
        case TotalRule::Even:
            return total % 2 != 0 ? "an odd total leaves one picture over, so the two halves never match" : std::string{};
        case TotalRule::HalfOneToSix:
            return total / 2 > 6 ? "a half above 6 has no neighbour from 1 to 5 to offer beside it" : std::string{};
    }
    // Each enumerator has returned by now; this is for a value outside them.
    return {};
}

void CheckRows(const std::string& table, const std::vector<WorkNumberHalf1Master>& rows, TotalRule rule) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // The message counts rows from 0.
        const std::string row = table + ": row " + std::to_string(i) + " (task id " + std::to_string(rows[i].TaskId()) + ")";
        if (rows[i].Numbers().empty()) throw MasterDataException(row + " has no totals");
        for (int total : rows[i].Numbers()) {
            const std::string fault = TotalFault(total, rule);
            if (!fault.empty()) throw MasterDataException(row + " asks the total " + std::to_string(total) + ": " + fault);
        }
    }
}

namespace {
// Everything before the picture's load, while the caller's record is still alive.
Problem ChooseTotal(const WorkMixPatternSetupData& setupData, TotalRule rule) {
    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberHalf1Master>("tasks").All();
    const std::string& path = setupData.Row().TablePath("tasks");
    // Must come before the draw: it makes sure that every row has totals and that none is below 2,
    // so the half is at least 1.
    tables.CheckOnce([&] { CheckRows(path, rows, rule); });
    const WorkNumberHalf1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));
    Problem problem;
    problem.total = UsedValuesStatic::Get(row->Numbers());
    // Rounds down: 7 gives 3, and one picture is left over beside the two halves.
    problem.half = problem.total / 2;
    return problem;
}
}  // namespace

Platform::Task<Problem> ChooseAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, TotalRule rule,
                                    CountingChoice::PictureSize size) {
    Problem problem = ChooseTotal(setupData, rule);
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(owner, size);
    problem.picture = picture.row;
    problem.sprite = picture.sprite;
    co_return problem;
}

}  // namespace MyProject::NumberHalf
