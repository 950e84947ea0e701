#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Master/Generated/Scripts/Runtime/OrderGridMazeMasters.h"

namespace MyProject {

// Two catalogue pictures in a fixed order, shown one above the other with an arrow: the road shows
// them in turn from the start, the cells beside the road other pictures, the cells away from it either
// of the two.
class OrderMaze1Controller final : public GridMazeWorkFrame::FrameController<OrderMaze1Controller, WorkOrderMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<OrderMaze1Controller, WorkOrderMaze1PatternMaster>;


    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a pattern row whose two pictures are the same or unknown, with no other
    // picture, or with one of the two among the others (a cell beside the road would look right).
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);
    // The picture id of every grid cell, in index order: road cell n the first picture when n is odd,
    // the second when even; a cell sharing a side with the road a random other picture; any other cell
    // a random one of the two.
    static std::vector<std::string> CellPictureIds(const WorkGridMaze1PatternMaster& grid, const WorkOrderMaze1PatternMaster& pattern);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_orderSpriteRenderSource;     // a sample picture
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;  // the sample's arrow
    float m_layoutSpacing = 2.0f;                                         // of the sample's column
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(OrderMaze1Controller, Base, m_mazeCellSource, m_orderSpriteRenderSource, m_arrowSpriteRendererSource, m_layoutSpacing,
                         m_overrideScale)
};

}  // namespace MyProject
