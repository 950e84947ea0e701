/*
 * Builds a maze from the pictures of plain shapes. Setup draws one shape to ask and one grid,
 * splits the shape table into right and wrong pictures with PoolsOf, lays them out cell by cell,
 * loads the sprites and starts the maze with a title naming the shape. Validate runs the same
 * PoolsOf for every shape a row may ask, so a row that passes has enough pictures whichever shape
 * is drawn.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/ShapeMaze1/ShapeMaze1Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ShapeMaze1Controller, ShapeMaze1Controller);

PictureChoiceGridMaze::Pools<ShapeSpriteMaster> ShapeMaze1Controller::PoolsOf(const WorkShapeMaze1Master& task, ShapeType asked) {
    PictureChoiceGridMaze::Pools<ShapeSpriteMaster> pools;
    const std::vector<ShapeType>& others = task.IncorrectShapeTypes();
    // The pools point at the table's own rows, not at copies. A row that is neither the asked
    // shape nor one of the others joins no pool.
    for (const ShapeSpriteMaster& row : ShapeSpriteMasterTable::All()) {
        if (row.IsPlainShape(asked)) pools.road.push_back(&row);
        else if (std::any_of(others.begin(), others.end(), [&row](ShapeType other) { return row.IsPlainShape(other); })) pools.offRoad.push_back(&row);
    }
    return pools;
}

WorkTitle ShapeMaze1Controller::Title(const WorkRow& row, ShapeType asked) {
    return WorkRowTitleFormat::Format(row.Title(), {{"shape", ShapeTypeExtensionMethods::GetName(asked), ShapeTypeExtensionMethods::GetVoiceFileName(asked)}});
}

void ShapeMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [](const WorkShapeMaze1Master& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        // An empty list would skip the loop below and pass, and setup would then have no shape to
        // draw.
        if (task.ShapeTypes().empty()) throw Platform::InvalidOperationException(where + "no shape to ask");
        for (ShapeType shape : task.ShapeTypes()) {
            if (!ShapeTypeExtensionMethods::GetMaster(shape))
                throw Platform::InvalidOperationException(where + "no shape " + std::to_string(static_cast<int>(shape)));
            // The pools differ from shape to shape, so each is measured alone. If the longest road
            // has 7 cells and the most cells beside a road is 18, the shape needs at least 7
            // pictures of its own and 18 of the others.
            PictureChoiceGridMaze::CheckPools(PoolsOf(task, shape), sized, where, "shape " + ShapeTypeExtensionMethods::GetName(shape));
        }
    });
}

// setupData is held by reference and read again after the sprites are loaded, so the caller must
// keep it alive until the task ends.
Platform::Task<> ShapeMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkShapeMaze1Master& task = TaskRow(setupData);
    const ShapeType asked = UsedShapeTypes::UnusedElementAtRandom(task.ShapeTypes());
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    const PictureChoiceGridMaze::Pools<ShapeSpriteMaster> pools = PoolsOf(task, asked);
    // One picture for each number of the road: a grid whose highest number is 7 takes 7 pictures.
    const std::vector<const ShapeSpriteMaster*> road = UsedPatternMasters::Get(pools.road, grid.MaxNumber());
    const std::vector<const ShapeSpriteMaster*> rows =
        GridMazeWorkFrame::RoadAndOthers(grid, road, pools.offRoad, GridMazeWorkFrame::Where(m_masterTable, task.TaskId()));
    // A vector of row pointers does not convert to a vector of interface pointers, so it is copied
    // element by element.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(rows.begin(), rows.end()), this);
    // Cells, rows and sprites share one index, so none of them may be reordered on its own.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);

    const WorkTitle title = Title(setupData.Row(), asked);
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            std::nullopt);
}

}  // namespace MyProject
