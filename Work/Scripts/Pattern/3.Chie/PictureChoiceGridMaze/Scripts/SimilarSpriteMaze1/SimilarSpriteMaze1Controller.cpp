/*
 * Builds a maze from two catalogue pictures that a task row gives by name. Setup looks both up,
 * shuffles them, and from then on position 0 is the asked picture, used for the road and the
 * title, while position 1 fills the other cells. Validate uses the same FindByName as setup, so a
 * name that passes the check is also found when the maze is built.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/SimilarSpriteMaze1/SimilarSpriteMaze1Controller.h"

#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarSpriteMaze1Controller, SimilarSpriteMaze1Controller);

// Walks the catalogue in order and compares whole names, so with duplicate names the earliest row
// wins.
const CommonSpriteMaster* SimilarSpriteMaze1Controller::FindByName(const std::string& name) {
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (row->Name() == name) return row;
    return nullptr;
}

void SimilarSpriteMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [](const WorkSimilarSpriteMaze1Master& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        // Setup dereferences the rows found for both names without a test of its own, so it
        // depends on this check.
        for (const std::string& name : {task.CommonSpriteName1(), task.CommonSpriteName2()})
            if (!FindByName(name)) throw Platform::InvalidOperationException(where + "no catalogue picture named " + name);
        // With one picture for both roles every cell would look alike and the road could not be
        // told from the rest.
        if (task.CommonSpriteName1() == task.CommonSpriteName2()) throw Platform::InvalidOperationException(where + "the same name twice");
    });
}

Platform::Task<> SimilarSpriteMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkSimilarSpriteMaze1Master& task = TaskRow(setupData);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    std::vector<const CommonSpriteMaster*> pair{FindByName(task.CommonSpriteName1()), FindByName(task.CommonSpriteName2())};
    // Shuffling must come before the asked picture is taken and the sprites are loaded, since both
    // go by position. If the row names A and B and the shuffle gives B, A, then the title names B,
    // sprites[0] is B and the road shows B.
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    const CommonSpriteMaster& asked = *pair[0];
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(pair.begin(), pair.end()), this);
    // The first value goes to the road cells and the second to the others, giving one sprite per
    // cell in the order of the cells.
    const auto cellSprites = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, sprites[0], sprites[1]);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(cellSprites[i]);

    // The name is spoken with its picture's own voice before the fixed part.
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {{"picture", asked.Name(), asked.VoiceFileName()}});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            std::nullopt);
}

}  // namespace MyProject
