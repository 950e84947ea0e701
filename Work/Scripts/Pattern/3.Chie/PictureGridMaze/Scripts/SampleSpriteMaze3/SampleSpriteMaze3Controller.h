#pragma once
#include <optional>
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Master/Generated/Scripts/Runtime/PictureGridMazeMasters.h"

namespace MyProject {

// Two catalogue pictures that look alike, in random order: the road runs through the second, which the
// sample shows, every other cell shows the first.
class SampleSpriteMaze3Controller final
    : public GridMazeWorkFrame::FrameController<SampleSpriteMaze3Controller, WorkSampleSpriteMaze3PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<SampleSpriteMaze3Controller, WorkSampleSpriteMaze3PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a pattern row whose two pictures are the same or not in the catalogue.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(SampleSpriteMaze3Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
