#pragma once
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"

// The grid works that only choose the problem: the picker's rows are checked against the screen,
// the task row and two patterns are drawn and handed to the grid core with the bound of its wrong
// numbers.
namespace MyProject::NumberSubtractGrid {

template <class Utils, class Core>
Platform::Task<> SetupOnCoreAsync(const Platform::AssetRef<Utils>& utils, Core* core, const WorkMixPatternSetupData& setupData, GridRows::Screen screen,
                                  int maxNumber) {
    if (!utils) throw Platform::InvalidOperationException("subtraction grid work: the template names no problem picker");
    if (!core) throw Platform::InvalidOperationException("subtraction grid work: the template has no grid screen");
    GridRows::Check(utils->Tasks(), screen);
    const GridProblem problem = utils->GetPatternMasters(setupData);
    co_await core->SetupAsync(setupData, *problem.master, problem.patternMasters, maxNumber);
}

}  // namespace MyProject::NumberSubtractGrid
