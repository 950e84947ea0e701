#pragma once
#include <memory>
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Master/Generated/Scripts/Runtime/PictureChoiceGridMazeMasters.h"

namespace MyProject {

namespace ShadowMaze1 {

// A picture covered by its own shadow; the shadow fades when the cursor enters, uncovering the picture.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(const std::shared_ptr<Platform::Sprite>& sprite);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_shadowSpriteRenderer)
};

}  // namespace ShadowMaze1

// Two catalogue pictures in random order, every cell showing a shadow: the road runs through the
// shadows of the second, which the sample shows, every other cell shows the shadow of the first.
class ShadowMaze1Controller final : public GridMazeWorkFrame::FrameController<ShadowMaze1Controller, WorkShadowMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<ShadowMaze1Controller, WorkShadowMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // As the frame's, and a pattern row whose two pictures are the same or not in the catalogue.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<ShadowMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(ShadowMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
