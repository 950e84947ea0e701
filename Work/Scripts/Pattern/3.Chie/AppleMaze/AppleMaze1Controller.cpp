/*
 * Builds a grid maze in which the cells of the road show one picture and the remaining cells
 * another. Tables come either from the work row or from SetMasterTables, and both ways go through
 * Validate, so setup can look up pictures and grids without checking again. SetupAsync then picks
 * a stored grid, clones the cells, loads one sprite per cell and sets the title. The finished
 * cells go to the maze core last.
 */
#include "Work/Scripts/Pattern/3.Chie/AppleMaze/AppleMaze1Controller.h"

#include <utility>
#include <vector>
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AppleMaze1Controller, AppleMaze1Controller);

namespace Core1 = GridMazeCore::GridMazeCore1;

// Stops at the first bad task. The checks run in the order grid, pictures, then name and voice,
// and each message starts with the table and task.
void AppleMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    for (const WorkAppleMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        try {
            // The result is dropped: the call is made only for the exception it throws when no
            // grid fits, which is replaced below by one that names the task and the size.
            grids.GetPatternMasters(row);
        } catch (const Platform::InvalidOperationException&) {
            throw Platform::InvalidOperationException(where + "no stored grid of " + std::to_string(row.Column()) + " by " + std::to_string(row.Row()));
        }
        // Uses the lookup that may return null, so that a missing id is reported with its task.
        for (const std::string& id : {row.CommonSpriteId(), row.IncorrectCommonSpriteId()})
            if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id)) throw Platform::InvalidOperationException(where + "no picture " + id);
        // Reached only once both ids are known to exist. Only the road's picture needs a name and
        // a voice, because the other one never appears in the title.
        const CommonSpriteMaster& road = *CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
        // The title names the road's picture and speaks it.
        if (road.Name().empty() || road.VoiceFileName().empty())
            throw Platform::InvalidOperationException(where + "picture " + row.CommonSpriteId() + " has no name or voice");
    }
}

// Neither pointer may be null, since both are dereferenced for the check. Validation comes before
// the moves, so a table that fails leaves the previous members unchanged.
void AppleMaze1Controller::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids) {
    Validate(*table, "the given task table", *grids);
    m_table = std::move(table);
    m_grids = std::move(grids);
}

Platform::Task<> AppleMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The first callback fetches the grids from the row's tables and the second checks the tasks
    // against them. The second dereferences m_grids, so the grids have to be in place before it
    // runs.
    const WorkAppleMaze1Master& row = KanaTaskTable::KeptTaskRow(
        m_table, m_masterTable, setupData, [this](WorkRowTables& tables) { m_grids = KanaTaskTable::Held(tables.GetObject<WorkGridMaze1PatternMasterTableObject>("grids")); },
        [this](const Table& table, const std::string& name) { Validate(table, name, *m_grids); });
    // Chooses among the stored grids that fit the row's size. The reference is used again after
    // the loading, when the core is set up.
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(m_grids->GetPatternMasters(row));

    std::vector<Core1::SpriteRendererMazeCell*> cells = Core1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), row, grid, *m_coreController.Get());
    const CommonSpriteMaster* road = CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId());
    const CommonSpriteMaster* other = CommonSpriteMasterTable::FindByCommonSpriteId(row.IncorrectCommonSpriteId());
    // Lists the pictures in grid order, the road's or the other one for each place. Cells and
    // sprites are paired by index below, so this list must match the cloned cells in order and
    // length.
    std::vector<const CommonSpriteMaster*> pictures = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, road, other);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> loading = CommonSpriteLoader::LoadAsyncFromMasters(this, std::move(pictures));
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await loading;
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);
    // Starts after the sprites are set, so the cells do not come in without their pictures.
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {{"picture", road->Name(), road->VoiceFileName()}});
    IWorkMixSceneExtensionMethods::SetTitleText(*setupData.WorkMixScene(), title.text, title.voices);
    // The core's own scale for the row count serves every grid of this maze.
    Platform::Task<> core = m_coreController->SetupAsync(setupData, grid, std::vector<Core1::MazeCellBase*>(cells.begin(), cells.end()));
    // The core gets the cells as base-class pointers, in the same order as they were cloned.
    co_await core;
}

}  // namespace MyProject
