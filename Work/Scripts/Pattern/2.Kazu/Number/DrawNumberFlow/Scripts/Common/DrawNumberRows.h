#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/UsedValues/NumberSubtractDatas.h"

namespace Platform {
class Component;
}  // namespace Platform

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberDrawNumberSubtraction1Master;
class WorkNumberDrawNumberSelectCountMaster;
class WorkNumberDrawNumberSelectLargeNumberMaster;
}  // namespace MyProject

// What the numeral-writing works share: the load checks of their task tables (each naming the table
// and the task), the task row of a setup, the drawn subtraction fact and the hop-by-hop read-out.
namespace MyProject::DrawNumberFlow {

// The largest count a largest-or-smallest task may show: the pastel colours are five.
inline constexpr int kMaxNumberButtons = 5;

struct DrawNumberRows {
    // A row whose lists admit no fact with left and subtrahend 1 to 9.
    static void Check(const std::string& path, std::span<const WorkNumberDrawNumberSubtraction1Master> tasks);
    // No count, or a count that is no digit (the canvas matches digits only).
    static void Check(const std::string& path, std::span<const WorkNumberDrawNumberSelectCountMaster> tasks);
    // No number or count, a number that is no digit, a count outside 1 to 5.
    static void Check(const std::string& path, std::span<const WorkNumberDrawNumberSelectLargeNumberMaster> tasks);
};

// The row of the setup's task id in the row's "tasks" table, whose rows are checked on first use;
// InvalidOperationException naming the table when there is none.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData);

// Left and subtrahend 1 to 9: the table's 10 and 0 never come up, a result of 0 may.
bool IsWrittenFact(const NumberSubtractDatas::Data& fact);
const NumberSubtractDatas::Data& DrawFact(const WorkNumberDrawNumberSubtraction1Master& row);

// One step of a read-out: its voice (a number's, or a file) starts, then its hop.
struct ReadOutStep {
    int number = -1;
    std::string voiceFileName;
    std::function<void()> hop;
};
// The steps start kReadOutStepSeconds apart; ends one step after the last has started.
inline constexpr double kReadOutStepSeconds = 0.4;
Platform::Task<> PlayReadOutAsync(const Platform::Component* owner, std::vector<ReadOutStep> steps);

}  // namespace MyProject::DrawNumberFlow
