/*
 * Checks the rows of a stored-grid maze and starts its play. Where, GridsOf and CheckCataloguePair
 * serve the checks: each failure is thrown with a prefix that tells which row is at fault. The
 * rest serves a running task: LoadPairInRandomOrderAsync fetches the two pictures, PairScale or
 * SingleScale picks the scale, and PlayInAsync shows the filled cells and awaits the core. Nothing
 * is kept between calls.
 */
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

#include <algorithm>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject::GridMazeWorkFrame {

// Ends in a colon and a space so that callers can append their message directly.
std::string Where(const std::string& tableName, int taskId) { return tableName + " task " + std::to_string(taskId) + ": "; }

// Columns come first, so 2 by 3 gets no override although it has as many cells as 3 by 2.
std::optional<float> PairScale(const IHasColumnRow& size, float scale32, float scale43) {
    if (size.Column() == 3 && size.Row() == 2) return scale32;
    if (size.Column() == 4 && size.Row() == 3) return scale43;
    return std::nullopt;
}

std::optional<float> SingleScale(const IHasColumnRow& size, float scale32) {
    if (size.Column() == 3 && size.Row() == 2) return scale32;
    return std::nullopt;
}

// Replaces the table's own exception with one that names the task row and the size, such as "tasks
// task 7: no stored grid of 4 by 3". The result refers to a list held by the table, so it must not
// outlive grids.
const Grids& GridsOf(const WorkGridMaze1PatternMasterTableObject& grids, const IHasColumnRow& size, const std::string& where) {
    try {
        return grids.GetPatternMasters(size);
    } catch (const Platform::InvalidOperationException&) {
        throw Platform::InvalidOperationException(where + "no stored grid of " + std::to_string(size.Column()) + " by " +
                                                  std::to_string(size.Row()));
    }
}

void CheckCataloguePair(const std::string& id1, const std::string& id2, const std::string& about) {
    // Both ids are looked up before they are compared, so an unknown id given twice is reported as
    // missing, not as a repeat.
    for (const std::string& id : {id1, id2})
        if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id)) throw Platform::InvalidOperationException(about + "no catalogue picture " + id);
    if (id1 == id2) throw Platform::InvalidOperationException(about + "the same picture twice");
}

// Gives 0 for an empty list; for paths of 4, 7 and 5 it gives 7.
int LongestPath(const Grids& grids) {
    int longest = 0;
    for (const WorkGridMaze1PatternMaster* grid : grids) longest = std::max(longest, grid->MaxNumber());
    return longest;
}

// The ids are taken by value so that the coroutine owns them and does not depend on the caller's
// strings while it is suspended.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadPairInRandomOrderAsync(std::string id1, std::string id2,
                                                                                     const Platform::Component* owner) {
    std::vector<std::string> ids{std::move(id1), std::move(id2)};
    // The shuffle has to come before the lookup, since the sprites follow the order of ids.
    // PlayCataloguePairAsync puts the second sprite on the road, so this step decides which
    // picture is the right one.
    Sorvel::EnumerableExtensionMethods::Shuffle(ids);
    std::vector<const ILoadableSprite*> pictures;
    for (const std::string& id : ids) pictures.push_back(CommonSpriteMasterTable::FindByCommonSpriteId(id));
    co_return co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), owner);
}

namespace {

// Voice: one voice file or a list spoken in order.
template <class Voice>
Platform::Task<> PlayIn(const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                        const WorkGridMaze1PatternMaster& grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> cells, const std::string& title,
                        const Voice& voice, std::optional<float> scale) {
    // The tween needs the cells before the last line moves them into the core. The title is also
    // set before that await, so it does not wait for the core's setup to end.
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    IWorkMixSceneExtensionMethods::SetTitleText(*setupData.WorkMixScene(), title, voice);
    co_await core.SetupAsync(setupData, grid, std::move(cells), scale);
}

}  // namespace

Platform::Task<> PlayInAsync(const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                             const WorkGridMaze1PatternMaster& grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> cells,
                             const std::string& title, const std::string& voice, std::optional<float> scale) {
    // The cells are this coroutine's own copy and can be moved on. Awaiting PlayIn here keeps the
    // references it was given valid until it ends.
    co_await PlayIn(setupData, core, grid, std::move(cells), title, voice, scale);
}

Platform::Task<> PlayInAsync(const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core,
                             const WorkGridMaze1PatternMaster& grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> cells,
                             const std::string& title, const std::vector<std::string>& voices, std::optional<float> scale) {
    // Passing the whole list makes PlayIn pick the SetTitleText call that takes several voices.
    co_await PlayIn(setupData, core, grid, std::move(cells), title, voices, scale);
}

}  // namespace MyProject::GridMazeWorkFrame
