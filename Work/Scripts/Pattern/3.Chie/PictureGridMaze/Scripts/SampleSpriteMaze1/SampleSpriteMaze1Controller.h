#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Master/Generated/Scripts/Runtime/PictureGridMazeMasters.h"

namespace MyProject {

// Pictures of one directory that differ in one way (colour, shape, size): the road runs through the
// one the sample shows, every other cell shows one of the others.
class SampleSpriteMaze1Controller final
    : public GridMazeWorkFrame::FrameController<SampleSpriteMaze1Controller, WorkSampleSpriteMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<SampleSpriteMaze1Controller, WorkSampleSpriteMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // One picture path per grid cell in cell order: correctPath on the road, a random other path of the
    // row on every other cell.
    static std::vector<std::string> CellPaths(const WorkGridMaze1PatternMaster& grid, const WorkSampleSpriteMaze1PatternMaster& pattern,
                                              const std::string& correctPath);
    // As the frame's, and a pattern row of fewer than two pictures (no wrong picture for the other cells).
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(SampleSpriteMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
