#pragma once
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class WorkClockListen1Master;
class WorkClockListen2Master;
class WorkMixPatternSetupData;

// The row checks of the listening works: InvalidOperationException naming the table and the task for
// a row that cannot give every clock its own time, or gives no right one.
namespace ClockListenRows {
void Validate(const WorkClockListen1Master& row, const std::string& tableName);
void Validate(const WorkClockListen2Master& row, const std::string& tableName);
}  // namespace ClockListenRows

// What the listening works hand their screen: the times in shuffled order and where the right one is.
struct ClockListenTimes {
    std::vector<ClockTime> Times;
    int RightIndex = 0;
};
namespace ClockListenPicks {
// Whole or half hours; the others from the row's other hours.
ClockListenTimes Analog1(const WorkClockListen1Master& row);
// As Analog1, but beside a half past with two clocks, about every other task, the whole hour.
ClockListenTimes Digital1(const WorkClockListen1Master& row);
// One hour for every clock, the minutes telling them apart.
ClockListenTimes Analog2(const WorkClockListen2Master& row);
// Each other clock shares either the right hour or the right minute.
ClockListenTimes Digital2(const WorkClockListen2Master& row);
}  // namespace ClockListenPicks

namespace ClockListenRows {
// The times of the setup's task as the work row's "pick" says, from its "tasks" table (hour picks read
// WorkClockListen1Master rows, minute picks WorkClockListen2Master rows); every row of the table is
// checked first, and a task without a row is an InvalidOperationException naming the table.
ClockListenTimes Draw(const WorkMixPatternSetupData& setupData);
}  // namespace ClockListenRows

}  // namespace MyProject
