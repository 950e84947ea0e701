#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
class WorkNumberHalf1Master;
}  // namespace MyProject

// How every halves screen chooses its problem: the task row by task id, a total the work scene has not
// drawn yet, its half (rounded down) and an unused picture of the run. The rows are checked once a work
// scene against what the screen can finish: a total it could never split fails the load naming the row.
namespace MyProject::NumberHalf {

// What a screen needs of a total so that its task can be solved.
enum class TotalRule {
    FromTwo,      // both boxes get at least one picture
    Even,         // the two halves are laid out one picture per place, so nothing is left over
    HalfOneToSix, // the which-row screen offers the half beside a neighbour from 1 to 5
};

// Why the total cannot be asked on the screen, or empty when it can.
std::string TotalFault(int total, TotalRule rule);

// MasterDataException naming the table and the row when a row has no totals or a total breaks the rule.
void CheckRows(const std::string& table, const std::vector<WorkNumberHalf1Master>& rows, TotalRule rule);

struct Problem {
    int total = 0;
    int half = 0;
    const CommonSpriteMaster* picture = nullptr;
    std::shared_ptr<Platform::Sprite> sprite;
};

// The task's problem from the row's table "tasks"; InvalidOperationException for a task id without a
// row or a catalogue without a picture the size allows.
Platform::Task<Problem> ChooseAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, TotalRule rule,
                                    CountingChoice::PictureSize size);

}  // namespace MyProject::NumberHalf
