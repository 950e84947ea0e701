#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Master/Generated/Scripts/Runtime/PictureGridMazeMasters.h"

namespace MyProject {

namespace SamplePositionMaze1 {

// A cell showing two pictures side by side in some arrangement.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    // One copy of the renderer template per picture, at the position of the same index.
    void Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<glm::vec2>& positions);
    const std::vector<glm::vec2>& Positions() const { return m_positions; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::vector<glm::vec2> m_positions;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRendererSource)
};

}  // namespace SamplePositionMaze1

// Two pictures of a directory in an arrangement of the layout deck: the road runs through the cells
// that place them as the sample does, every other cell shows them with their places exchanged.
class SamplePositionMaze1Controller final
    : public GridMazeWorkFrame::FrameController<SamplePositionMaze1Controller, WorkSamplePositionMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<SamplePositionMaze1Controller, WorkSamplePositionMaze1PatternMaster>;

    // Arrangements that read badly at this size (one picture over the other touching).
    static const std::vector<std::string> EXCLUDE_NAMES;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The positions of the other cells: the road's two positions exchanged.
    static std::vector<glm::vec2> Exchanged(const std::vector<glm::vec2>& positions);
    // As the frame's, and a pattern row of fewer than two different pictures.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<SamplePositionMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRendererSource;
    ColumnRowData m_maxColumnRowData{2, 2};
    float m_sampleLayoutSpacing = 1.4f;
    float m_mazeCellLayoutSpacing = 0.9f;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(SamplePositionMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRendererSource, m_sampleLayoutSpacing,
                         m_mazeCellLayoutSpacing, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
