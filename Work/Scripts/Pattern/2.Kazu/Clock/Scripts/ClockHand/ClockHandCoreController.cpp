/*
 * Turns the task's row into a clock time to set and passes it to the core controller, which runs
 * the exercise. The row's "sets" decides which table type is read, and the lookup is given a check
 * that goes over the whole loaded table. The hour or minute to set is then drawn from the row's
 * lists. The minutes of the from_twelve kind come from a picker shared by all instances of the
 * controller, while the other draws go through UsedValuesStatic.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockHand/ClockHandCoreController.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockHandTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockHandCoreController, ClockHandCoreController);

namespace {



// Below 2 the window holds no hour but the right one and the hands would start on hour 0.
void CheckRange(int range, const std::string& where) {
    if (range < 2 || range > 12) throw Platform::InvalidOperationException(where + "start hour range " + std::to_string(range) + " is not 2 to 12");
}

// The Row type selects both the table and the Validate overload. The check loops over all loaded
// rows, so a bad row of another task is reported too, under its own task id.
template <class Row>
const Row& FindRow(const WorkMixPatternSetupData& setupData) {
    const auto validate = [](const MasterTableObject<Row>& loaded, const std::string& name) {
        for (const Row& row : loaded.All()) ClockHandRows::Validate(row, name);
    };
    return KanaTaskTable::FindTaskRow<Row>(setupData, validate);
}

// Lives for the whole run of the app, unlike the pickers a work scene renews.
UsedValues& UsedMinutes() {
    static UsedValues used("ClockAdjust1.Minutes");
    return used;
}

}  // namespace

void ClockHandRows::Validate(const WorkClockHand1Master& row, const std::string& tableName) {
    const std::string where = ClockUtils::TaskPlace(tableName, row.TaskId());
    ClockUtils::CheckValues(row.Hours(), 1, 1, 12, 1, "hours", where);
    CheckRange(row.StartHourRange(), where);
}

void ClockHandRows::Validate(const WorkClockMinuteHand1Master& row, const std::string& tableName) {
    const std::string where = ClockUtils::TaskPlace(tableName, row.TaskId());
    ClockUtils::CheckValues(row.Hours(), 1, 1, 12, 1, "hours", where);
    ClockUtils::CheckValues(row.Minutes(), 1, 0, 55, 5, "minutes", where);
    CheckRange(row.StartHourRange(), where);
}

void ClockHandRows::Validate(const WorkClockAdjust1Master& row, const std::string& tableName) {
    const std::string where = ClockUtils::TaskPlace(tableName, row.TaskId());
    ClockUtils::CheckValues(row.Hours(), 1, 1, 12, 1, "hours", where);
    // The minutes are drawn in every task, half hours too.
    ClockUtils::CheckValues(row.Minutes(), 1, 0, 55, 5, "minutes", where);
    // The hands start at twelve: twelve o'clock would be set by the first touch at the top.
    const bool twelve = std::count(row.Hours().begin(), row.Hours().end(), 12) > 0;
    const bool zero = std::count(row.Minutes().begin(), row.Minutes().end(), 0) > 0;
    // Hour and minute are drawn separately, so one 12 and one 0 anywhere in the lists are enough:
    // hours 3, 12 with minutes 0, 30 can give 12:00. Half hour rows pass, since their time is half
    // past the hour.
    if (twelve && zero && !row.IsHalfHour()) throw Platform::InvalidOperationException(where + "can ask for twelve o'clock, where the hands start");
}

// Not a coroutine itself: the row lookup and the draws run during the call, and their exceptions
// leave here directly instead of through the returned task.
Platform::Task<> ClockHandCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& work = setupData.Row();
    if (work.Is("sets", "minutes")) {
        const WorkClockMinuteHand1Master& row = FindRow<WorkClockMinuteHand1Master>(setupData);
        return m_coreController->SetupAsync(setupData, ClockUtils::MinuteTime(row.Hours(), UsedValuesStatic::Get(row.Minutes())), row.StartHourRange());
    }
    if (work.Is("sets", "from_twelve")) {
        const WorkClockAdjust1Master& row = FindRow<WorkClockAdjust1Master>(setupData);
        const int hour = UsedValuesStatic::Get(row.Hours());
        // Drawn before the half hour test below, so a half hour task takes a minute from the
        // shared picker as well, although its time is built from the hour alone.
        const int minute = UsedMinutes().Get(row.Minutes(), -1);
        ClockTime time = row.IsHalfHour() ? ClockUtils::HourTime(hour, true) : std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(hour, minute));
        return m_coreController->SetupAsync(setupData, std::move(time));
    }
    // Reached when "sets" is neither of the two values above, with no error for another word.
    const WorkClockHand1Master& row = FindRow<WorkClockHand1Master>(setupData);
    return m_coreController->SetupAsync(setupData, ClockUtils::HourTime(UsedValuesStatic::Get(row.Hours()), row.IsHalfHour()), row.StartHourRange());
}

}  // namespace MyProject
