/*
 * Shared steps for the maze templates: a message prefix that names the table and task, scale
 * choices by grid size, lookups over stored grids and the last stage of a setup. The size and grid
 * helpers keep no state and work on what the caller passes in. PlayInAsync comes last, once the
 * cells exist and have their pictures, because it gives them to the maze core.
 */
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/Frame/GridMazeWorkFrame.h"

#include <algorithm>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject::GridMazeWorkFrame {

std::string Where(const std::string& tableName, int taskId) { return tableName + " task " + std::to_string(taskId) + ": "; }

// Only 3 by 2 and 4 by 3 have a scale of their own. Any other size, 2 by 3 included, gives
// nullopt, which PlayInAsync passes on to the core as it is.
std::optional<float> PairScale(const IHasColumnRow& size, float scale32, float scale43) {
    if (size.Column() == 3 && size.Row() == 2) return scale32;
    if (size.Column() == 4 && size.Row() == 3) return scale43;
    return std::nullopt;
}

std::optional<float> SingleScale(const IHasColumnRow& size, float scale32) {
    if (size.Column() == 3 && size.Row() == 2) return scale32;
    return std::nullopt;
}

const Grids& GridsOf(const WorkGridMaze1PatternMasterTableObject& grids, const IHasColumnRow& size, const std::string& where) {
    try {
        return grids.GetPatternMasters(size);
    } catch (const Platform::InvalidOperationException&) {
        // The lookup's own exception is replaced so that the message starts with the table and
        // task in where.
        throw Platform::InvalidOperationException(where + "no stored grid of " + std::to_string(size.Column()) + " by " +
                                                  std::to_string(size.Row()));
    }
}

// The largest MaxNumber among the grids, or 0 for an empty list.
int LongestPath(const Grids& grids) {
    int longest = 0;
    for (const WorkGridMaze1PatternMaster* grid : grids) longest = std::max(longest, grid->MaxNumber());
    return longest;
}

Platform::Task<> PlayInAsync(const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                             const WorkGridMaze1PatternMaster& grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> cells,
                             const std::string& title, const std::string& voice, std::optional<float> scale) {
    // The pop-in needs the cells before the last line moves the vector into the core. The
    // reference parameters must outlive the returned task, so callers await it while their locals
    // are still alive.
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    IWorkMixSceneExtensionMethods::SetTitleText(*setupData.WorkMixScene(), title, voice);
    co_await core.SetupAsync(setupData, grid, std::move(cells), scale);
}

}  // namespace MyProject::GridMazeWorkFrame
