#pragma once
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

// How the two-digit works draw their problems from a task table (WorkTaskPatternMaster) and a problem
// table. A way is named as the work row's "picker":
// - "carry_down", "carry_down_no_9": a pattern id is a subtrahend, drawn without repeats in the scene
//   (9 left out by the second), then any problem with it;
// - "up_to_nineteen": a pattern id is a minuend; a problem with it, a one-digit subtrahend and a
//   result above ten;
// - "up_to_hundred", "up_to_hundred_on_line": a pattern id / 10 is the minuend's tens digit, a
//   subtrahend 1 to 8 is drawn beside it; on a line of the tens the minuend's ones must exceed the
//   subtrahend, so the result keeps a numeral between T + 1 and T + 9;
// - "ten_new", "ten_new_take_ten", "ten_new_over_ten": a pattern id is a minuend; 10 taken or 10
//   left, 10 taken leaving less than 10, more than 10 taken leaving 1 to 9.
// Pairs (two rows with one subtrahend and different minuends, or any two for "ten_new_pair"):
// - "carry_down_pair": the subtrahends without 2; "up_to_nineteen_pair": the whole id list is the
//   minuends, the subtrahend one that keeps every result above ten; "ten_new_pair": any two rows
//   with 10 taken or 10 left.
// No way draws a problem that takes nothing away.
// Tables that cannot give what a task draws fail naming the table, the task and the value
// (InvalidOperationException), checked over all task rows before the first draw.
namespace MyProject::NumberSubtractTwoDigitPicks {

using Problem = WorkNumberSubtract1PatternMaster;
using Tasks = MasterTableObject<WorkTaskPatternMaster>;

bool IsSingle(const std::string& picker);
bool IsPair(const std::string& picker);

// Every task row of the table against the picker's rule.
void CheckTasks(const std::string& picker, const std::vector<WorkTaskPatternMaster>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems);

// The problems a value of a task row may give (the pattern id for the single pickers but
// "up_to_hundred", whose value is the pair of tens digit and subtrahend): what the draw chooses among.
std::vector<Problem> Candidates(const std::string& picker, const WorkNumberSubtract1PatternMasterTableObject& problems, int value, int subtrahend = 0);

Problem Pick(const std::string& picker, const Tasks& tasks, const std::string& tableName, const WorkNumberSubtract1PatternMasterTableObject& problems,
             int taskId);
std::vector<Problem> PickPair(const std::string& picker, const Tasks& tasks, const std::string& tableName,
                              const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId);

// The subtrahends the within-one-hundred works take, 1 to 8.
const std::vector<int>& UpToHundredSubtrahends();
// The subtrahends that keep every minuend of the set above ten after subtracting.
std::vector<int> UpToNineteenPairSubtrahends(const std::vector<int>& minuends);

}  // namespace MyProject::NumberSubtractTwoDigitPicks
