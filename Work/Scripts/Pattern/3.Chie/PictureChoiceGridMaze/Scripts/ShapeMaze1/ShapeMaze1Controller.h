#pragma once
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Master/Generated/Scripts/Runtime/PictureChoiceGridMazeMasters.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/Common/ChoicePools.h"

namespace MyProject {

class ShapeSpriteMaster;

// One of the task's shapes is asked: the road runs through different pictures of it, every other cell
// shows a picture of one of the task's other shapes.
class ShapeMaze1Controller final : public GridMazeWorkFrame::TaskFrameController<ShapeMaze1Controller, WorkShapeMaze1Master> {
public:
    using Base = GridMazeWorkFrame::TaskFrameController<ShapeMaze1Controller, WorkShapeMaze1Master>;


    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The frame's checks, and a row with no shape to ask, or whose shape pictures could not fill the
    // road or the other cells of its grids for one of the shapes it may ask.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);
    void ValidateTable(const Table& table, const std::string& tableName) { Validate(table, tableName, Grids()); }
    // The pictures of the asked shape, and those of the task's other shapes; never one of the asked
    // shape beside the road, even when the row lists it among the other shapes.
    static PictureChoiceGridMaze::Pools<ShapeSpriteMaster> PoolsOf(const WorkShapeMaze1Master& task, ShapeType asked);
    // The row's title naming the asked shape ("{shape}") and speaking its voice.
    static WorkTitle Title(const WorkRow& row, ShapeType asked);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;

    PLATFORM_FIELDS_BASE(ShapeMaze1Controller, Base, m_mazeCellSource)
};

}  // namespace MyProject
