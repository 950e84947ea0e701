#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Master/Generated/Scripts/Runtime/PictureChoiceGridMazeMasters.h"

namespace MyProject {

namespace WiredSpriteMaze1 {

// A picture shown as its lines until the cursor enters; then the full picture fades in over them.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    // The lines are the sprite drawn through the material.
    void Setup(std::shared_ptr<Platform::Material> material, const std::shared_ptr<Platform::Sprite>& sprite);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_shadowSpriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_shadowSpriteRenderer)
};

}  // namespace WiredSpriteMaze1

// Two catalogue pictures in random order, every cell showing the lines of one: the road the lines of
// the sample's, every other cell those of the other. Each cell draws through its own copy of the
// line material, with the colour and threshold of its picture; the controller holds the copies and
// lets them go when it is destroyed.
class WiredSpriteMaze1Controller final : public GridMazeWorkFrame::FrameController<WiredSpriteMaze1Controller, WorkWiredSpriteMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<WiredSpriteMaze1Controller, WorkWiredSpriteMaze1PatternMaster>;


    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void OnDestroy() override;

    // As the frame's, and a pattern row whose two pictures are the same or not in the catalogue.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    // The cells' materials, by cell index.
    const std::vector<std::shared_ptr<Platform::Material>>& Materials() const { return m_materials; }

    Platform::Ref<WiredSpriteMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::AssetRef<Platform::Material> m_materialSource;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

private:
    std::vector<std::shared_ptr<Platform::Material>> m_materials;

public:
    PLATFORM_FIELDS_BASE(WiredSpriteMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_materialSource, m_overrideScale32,
                         m_overrideScale43)
};

}  // namespace MyProject
