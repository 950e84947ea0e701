/*
 * Builds a maze from catalogue pictures sorted by sub-category, where a hit cell speaks the name
 * of its picture. Setup creates one voice player, draws a sub-category and a grid, splits the
 * catalogue with PoolsOf, and gives each cell the shared player together with its own row and
 * sprite. Validate measures the same pools against the grids beforehand. The title takes one of
 * two layouts by the length of the sub-category's name.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/SubCategoryMaze1/SubCategoryMaze1Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

// Other mazes also have a class called MazeCell, so the registered name carries the maze's name to
// keep them apart.
PLATFORM_REGISTER_COMPONENT(SubCategoryMaze1::MazeCell, SubCategoryMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(SubCategoryMaze1Controller, SubCategoryMaze1Controller);

namespace SubCategoryMaze1 {

// The cell shares ownership of the player but only points at the catalogue row, which must outlive
// the cell.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const CommonSpriteMaster* commonSpriteMaster,
                     const std::shared_ptr<Platform::Sprite>& sprite) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_commonSpriteMaster = commonSpriteMaster;
    m_spriteRenderer->SetSprite(sprite);
}

// A cell hit before Setup has no player or row, and then plays its tweens without a voice. The
// speech is not awaited, so the hit returns at once.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
    // The picture's name stops the title and any name still being said.
    if (m_workVoicePlayer && m_commonSpriteMaster) m_workVoicePlayer->PlayAsync(*m_commonSpriteMaster, false).Forget();
}

}  // namespace SubCategoryMaze1

namespace {

// True when the two lists share at least one id, so an empty list on either side gives false. For
// example {3, 8} and {8, 12} match through 8.
bool HasAny(const std::vector<int>& ids, const std::vector<int>& wanted) {
    return std::any_of(ids.begin(), ids.end(), [&](int id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); });
}

}  // namespace

PictureChoiceGridMaze::Pools<CommonSpriteMaster> SubCategoryMaze1Controller::PoolsOf(const CommonSpriteSubCategoryMaster& subCategory) {
    PictureChoiceGridMaze::Pools<CommonSpriteMaster> pools;
    // The sub-category's own id is put in a list so that HasAny can serve both tests below.
    const std::vector<int> self{subCategory.PatternId()};
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        // The own sub-category is tested first because a picture can belong to several. For
        // sub-category 5 with wrong ones 6 and 7, a picture of {5, 6} goes to the road, one of {6}
        // beside it, and one of {9} is left out.
        if (HasAny(row.SpriteSubCategoryIds(), self)) pools.road.push_back(&row);
        else if (HasAny(row.SpriteSubCategoryIds(), subCategory.IncorrectPatternIds())) pools.offRoad.push_back(&row);
    }
    return pools;
}

WorkTitle SubCategoryMaze1Controller::Title(const WorkRow& row, const CommonSpriteSubCategoryMaster& subCategory) {
    // Characters are counted, not bytes: a name of 4 kana takes 12 bytes in UTF-8 and would
    // wrongly count as long by its byte size. A name of 7 characters gives "short", one of 8 gives
    // "long".
    const bool wrapped = Sorvel::Utf8Characters::Count(subCategory.Name()) >= static_cast<size_t>(WRAP_LENGTH);
    return WorkRowTitleFormat::Format(row.Title(wrapped ? "long" : "short"), {{"category", subCategory.Name(), subCategory.VoiceFileName()}});
}

void SubCategoryMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                          const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        // Setup may draw any of the task's sub-categories, so each one must be able to fill the
        // grids by itself.
        for (const CommonSpriteSubCategoryMaster* subCategory : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where))
            PictureChoiceGridMaze::CheckPools(PoolsOf(*subCategory), sized, where, "sub-category " + std::to_string(subCategory->PatternId()));
    });
}

Platform::Task<> SubCategoryMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The player has to exist before the cells are set up below, as each of them receives it.
    // Sharing one player lets a new name replace the one still being said.
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const CommonSpriteSubCategoryMaster& subCategory =
        GridMazeWorkFrame::FindPatternRow(Patterns(), UsedValuesStatic::Get(task.PatternIds()), m_patternMasterTable);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<SubCategoryMaze1::MazeCell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    const PictureChoiceGridMaze::Pools<CommonSpriteMaster> pools = PoolsOf(subCategory);
    // Takes as many pictures as the grid's highest road number, which is why the check compares
    // this pool with the longest road.
    const std::vector<const CommonSpriteMaster*> road = UsedCommonSpriteManager::UnusedElementsAtRandom(pools.road, grid.MaxNumber());
    const std::vector<const CommonSpriteMaster*> rows =
        GridMazeWorkFrame::RoadAndOthers(grid, road, pools.offRoad, GridMazeWorkFrame::Where(m_masterTable, task.TaskId()));
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(rows.begin(), rows.end()), this);
    // The row and the sprite must come from the same index, or a cell would speak the name of a
    // picture it does not show.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(m_workVoicePlayer, rows[i], sprites[i]);

    const WorkTitle title = Title(setupData.Row(), subCategory);
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                            title.text, title.voices, std::nullopt);
}

}  // namespace MyProject
