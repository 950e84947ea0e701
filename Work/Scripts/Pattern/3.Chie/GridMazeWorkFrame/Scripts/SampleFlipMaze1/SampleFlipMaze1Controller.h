#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Master/Generated/Scripts/Runtime/GridMazeWorkFrameMasters.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class IHasColumnRow;
class WorkGridMaze1PatternMaster;

namespace SampleFlipMaze1 {

// A cell of the flipped-picture maze: the task's picture, turned one way or the other.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(bool isFlip, std::shared_ptr<Platform::Sprite> sprite);
    bool IsFlip() const { return m_spriteRenderer->flipX(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer)
};

}  // namespace SampleFlipMaze1

// Every cell shows one catalogue picture; the road runs through the cells turned the way the sample
// is, every other cell shows it mirrored.
class SampleFlipMaze1Controller final
    : public GridMazeWorkFrame::FrameController<SampleFlipMaze1Controller, WorkSampleFlipMaze1PatternMaster> {
public:
    using Base = GridMazeWorkFrame::FrameController<SampleFlipMaze1Controller, WorkSampleFlipMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // One flip per grid cell in cell order: the road takes the sample's, every other cell the other.
    static std::vector<bool> CellFlips(const WorkGridMaze1PatternMaster& grid, bool isCorrectFlip);
    std::optional<float> ScaleFor(const IHasColumnRow& size) const;
    // InvalidOperationException naming the table and the first task without a stored grid of its size,
    // without a pattern id, with an id that has no row or a row whose picture is not in the catalogue.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<SampleFlipMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(SampleFlipMaze1Controller, Base, m_mazeCellSource, m_sampleSpriteRenderer, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
