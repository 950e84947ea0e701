#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class WorkNumberBlockCountMaze1Master;

namespace NumberBlockCountMaze1 {
// A maze cell showing a block shape; it hops and takes a checkmark when the cursor first passes.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(const WisdomFallShape1::ShapeData& shape, CommonSpriteColorType colorType, float scale);
    NumberHalf::NumberBoxCount1::BlockPanel* Panel() const { return m_blockPanel.Get(); }

    Platform::Ref<NumberHalf::NumberBoxCount1::BlockPanel> m_blockPanel;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_blockPanel)
};
}  // namespace NumberBlockCountMaze1

// The block-count maze: path cells show shapes of the asked square count, the others shapes of other
// counts. The kind of its work row: "tasks" and "grids" tables, title {count} (the number and its voice).
class NumberBlockCountMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check, naming the table and task: no other count, another count equal to the asked one
    // (a second way), a count without shapes, a shape of one square's side only or larger than the
    // scales serve (entry s - 2 for a largest side of s).
    static void Check(const std::string& path, std::span<const WorkNumberBlockCountMaze1Master> rows, std::span<const float> scales);
    // The scale of every cell for the largest side over the cells' shapes.
    static float ScaleFor(std::span<const float> scales, int largestSide);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<NumberBlockCountMaze1::MazeCell> m_mazeCellSource;
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<float> m_scales;
    PLATFORM_FIELDS(NumberBlockCountMaze1Controller, m_coreController, m_mazeCellSource, m_colorTypes, m_scales)
};

}  // namespace MyProject
