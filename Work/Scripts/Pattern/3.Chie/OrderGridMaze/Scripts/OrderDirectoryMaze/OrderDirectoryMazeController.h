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

// Two pictures of one picture directory, drawn per task, shown one above the other with an arrow: the
// road shows them in turn from the start, the cells beside the road the directory's other pictures,
// the cells away from it either of the two. PatternRow names the directory and its files.
template <class PatternRow>
class OrderDirectoryMazeController final : public GridMazeWorkFrame::FrameController<OrderDirectoryMazeController<PatternRow>, PatternRow> {
public:
    using Base = GridMazeWorkFrame::FrameController<OrderDirectoryMazeController<PatternRow>, PatternRow>;
    using Table = typename Base::Table;
    using PatternTable = typename Base::PatternTable;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a directory of fewer than three different pictures (no other picture would be
    // left for the cells beside the road) or with a file named twice.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_orderSpriteRenderSource;     // a sample picture
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;  // the sample's arrow
    float m_layoutSpacing = 2.0f;                                         // of the sample's column
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(OrderDirectoryMazeController, Base, m_mazeCellSource, m_orderSpriteRenderSource, m_arrowSpriteRendererSource,
                         m_layoutSpacing, m_overrideScale)
};

// The picture paths of a row's files, in file order: "Sprites/pattern_sprite/<directory>/<file>.png"
// and "Sprites/wanted_sprite/<directory>_<file>.png".
std::vector<std::string> SpritePathsOf(const WorkOrderMaze2PatternMaster& pattern);
std::vector<std::string> SpritePathsOf(const WorkOrderMaze3PatternMaster& pattern);

// Over a pattern-picture directory.
using OrderMaze2Controller = OrderDirectoryMazeController<WorkOrderMaze2PatternMaster>;
// Over the wanted pictures of one kind.
using OrderMaze3Controller = OrderDirectoryMazeController<WorkOrderMaze3PatternMaster>;

extern template class OrderDirectoryMazeController<WorkOrderMaze2PatternMaster>;
extern template class OrderDirectoryMazeController<WorkOrderMaze3PatternMaster>;

}  // namespace MyProject
