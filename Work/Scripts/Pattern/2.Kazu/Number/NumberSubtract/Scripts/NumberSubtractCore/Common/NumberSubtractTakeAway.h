#pragma once

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberSubtractCore {

// What a screen that takes pictures out of the left number's keeps from setup to the right answer.
struct TakeAwayProblem {
    int leftNumber = 0;
    int rightNumber = 0;
    int resultNumber = 0;
    IWorkMixScene* workMixScene = nullptr;
};

// The taken pictures come out of the start group, so there must be as many to take; otherwise
// InvalidOperationException naming the screen.
TakeAwayProblem CheckedTakeAway(const char* screen, const WorkMixPatternSetupData& data, int leftNumber, int rightNumber, int resultNumber);

}  // namespace MyProject::NumberSubtractCore
