#pragma once
#include <functional>
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

namespace MyProject::WorkCommon {

// Turns a run's miss count into its grade.
using GetWorkResultDelegate = std::function<WorkResult(int missCount)>;

}  // namespace MyProject::WorkCommon
