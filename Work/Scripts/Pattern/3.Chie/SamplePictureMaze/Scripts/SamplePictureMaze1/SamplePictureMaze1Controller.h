#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureUtils.h"

namespace MyProject {

namespace SamplePictureMaze1 {

// A cell of the same-picture-part maze: one of the task's two pictures, through the task's window.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite, std::shared_ptr<Platform::Material> material);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer)
};

}  // namespace SamplePictureMaze1

// Two pictures that differ in one way, of which every cell and the sample show the same window: the
// road runs through the sample's picture, every other cell shows the other one.
class SamplePictureMaze1Controller final
    : public GridMazeWorkFrame::FrameController<SamplePictureMaze1Controller, WorkSamplePictureMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<SamplePictureMaze1Controller, WorkSamplePictureMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a pattern row whose two pictures are one and the same, or whose window is
    // empty or reaches past the picture (the cells could not be told apart).
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<SamplePictureMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    SamplePictureUtils m_utils;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(SamplePictureMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_utils, m_overrideScale)
};

}  // namespace MyProject
