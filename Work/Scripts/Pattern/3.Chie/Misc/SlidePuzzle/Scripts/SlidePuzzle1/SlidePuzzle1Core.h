#pragma once
#include <functional>
#include <span>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Board.h"

namespace MyProject::SlidePuzzle::SlidePuzzle1 {

// The slide board: six cell places (index = row * 2 + column) each with a block, a goal marker and a
// cell of the sample picture. Solved once every block rests on a marker of its own label (closer
// than kPlacedDistance) with no block held; the solved callback runs once.
class SlidePuzzle1Core final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float kPlacedDistance = 0.125f;

    // Label n takes colorTypes[n - 1]. Taps stay blocked until the board is ready to play.
    Platform::Task<> SetupAsync(std::span<const int> startCells, std::span<const int> correctCells, std::vector<CommonSpriteColorType> colorTypes,
                                std::function<void()> onBeginDrag, std::function<void()> onCleared);
    void LateUpdate() override;

    const std::vector<Block*>& ActiveBlocks() const { return m_activeBlocks; }
    const std::vector<BlockPoint*>& ActiveBlockPoints() const { return m_activeBlockPoints; }
    bool IsSetup() const { return m_isSetup; }
    // The place of cell i (blocks, markers and sample cells stand at theirs).
    Block* BlockAt(int i) const { return m_blocks[static_cast<size_t>(i)].Get(); }
    BlockPoint* BlockPointAt(int i) const { return m_blockPoints[static_cast<size_t>(i)].Get(); }

private:
    bool IsSolved() const;

    Platform::Ref<Wall> m_wall;
    std::vector<Platform::Ref<SampleBlock>> m_sampleBlocks;
    std::vector<Platform::Ref<Block>> m_blocks;
    std::vector<Platform::Ref<BlockPoint>> m_blockPoints;

    std::vector<Block*> m_activeBlocks;
    std::vector<BlockPoint*> m_activeBlockPoints;
    std::function<void()> m_onCleared;
    bool m_isSetup = false;

public:
    PLATFORM_FIELDS(SlidePuzzle1Core, m_wall, m_sampleBlocks, m_blocks, m_blockPoints)
};

}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
