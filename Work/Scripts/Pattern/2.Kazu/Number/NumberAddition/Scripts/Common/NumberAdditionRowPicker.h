#pragma once
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkRow;
enum class NumberEffectSpeedType : int;
}  // namespace MyProject

// How an addition work row draws its task's problem from its tables "tasks" and "problems"; the row's
// "picker" names the way:
// - "lack_totals": the task row of the how-many-more table, a total of it not drawn yet in this work
//   scene, a random problem with that total;
// - "pattern_total": the task row's pattern ids are totals; one not drawn yet, a problem with it;
// - "pattern_total_left_above_ten": the same among the problems whose left number is above ten.
// A task without a row, or a total no problem has, throws InvalidOperationException, so the host
// reports the task.
namespace MyProject::NumberAdditionRowPicker {

WorkNumberAddition1PatternMaster Pick(const WorkMixPatternSetupData& setupData);

// The row's "speed": how fast the count runs after the right answer.
NumberEffectSpeedType Speed(const WorkRow& row);

}  // namespace MyProject::NumberAdditionRowPicker
