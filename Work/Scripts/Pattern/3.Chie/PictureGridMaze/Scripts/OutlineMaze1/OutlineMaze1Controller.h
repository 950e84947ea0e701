#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Master/Generated/Scripts/Runtime/PictureGridMazeMasters.h"

namespace MyProject {

enum class CommonSpriteColorType : int;

namespace OutlineMaze1 {

// A picture's outline drawn as a line; the picture itself fades in when the cursor enters.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    // The line runs through m_segments evenly spaced points of the container's first spline, in the
    // line's own space (the spline's knots are in the picture's units).
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite, const Platform::Color& color, const Platform::SplineContainer& container);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::LineRenderer> m_lineRenderer;
    int m_segments = 192;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_lineRenderer, m_segments)
};

}  // namespace OutlineMaze1

// Two catalogue pictures in random order, every cell showing an outline: the road runs through the
// outlines of the second, which the sample shows, every other cell shows the outline of the first.
class OutlineMaze1Controller final : public GridMazeWorkFrame::FrameController<OutlineMaze1Controller, WorkOutlineMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<OutlineMaze1Controller, WorkOutlineMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a pattern row whose two pictures are the same or not in the catalogue.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<OutlineMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    std::vector<Platform::Ref<Platform::SplineContainer>> m_splineContainers;  // one per picture
    std::vector<CommonSpriteColorType> m_colorTypes;                            // of the lines
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(OutlineMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_splineContainers, m_colorTypes,
                         m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
