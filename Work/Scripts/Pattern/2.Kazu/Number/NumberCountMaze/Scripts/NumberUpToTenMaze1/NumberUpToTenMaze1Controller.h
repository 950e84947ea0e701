#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class ColumnRowData;
class CommonLayoutMaster;
class WorkNumberUpToTenMaze1Master;

namespace NumberUpToTenMaze1 {
// The largest arrangement of pictures a cell may use, in columns and rows.
struct LayoutArea {
    int column = -1;
    int row = -1;
    PLATFORM_RECORD(LayoutArea, column, row)
};

// A cell holding a group of the same fruit; the whole group hops and the cell takes a checkmark when
// the cursor first enters it after the play-in.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    // count copies of the source picture placed by the arrangement; none for a count below 1.
    void Setup(int count, const CommonLayoutMaster* commonLayoutMaster, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, float scale);
    int Count() const { return m_count; }

    Platform::Ref<Platform::Node> m_spriteRendererParent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    int m_count = 0;
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRendererParent, m_spriteRendererSource)
};
}  // namespace NumberUpToTenMaze1

// The count maze: on a stored grid layout, the path cells hold the asked number of fruits and the
// other cells other numbers; the child traces the cells with the asked number. The kind of its own
// work row: the row's "tasks" and "grids" tables and title ({count}: the asked number and its voice).
class NumberUpToTenMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkNumberUpToTenMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the task of the first row whose counts are not all
    // from 1 to 10 and different from the asked one, with no other count, with a count that has no
    // arrangement within the area it may be drawn in, or whose picture is not in the catalogue.
    static void Validate(const Table& table, const std::string& tableName, const ColumnRowData& area, const ColumnRowData& areaTen);
    // The area for these counts: the ten area as soon as one of them is 10.
    ColumnRowData AreaFor(const std::vector<int>& counts) const;
    ColumnRowData Area() const;
    ColumnRowData AreaTen() const;

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<NumberUpToTenMaze1::MazeCell> m_mazeCellSource;
    NumberUpToTenMaze1::LayoutArea m_maxColumnRowData;
    NumberUpToTenMaze1::LayoutArea m_maxColumnRowDataTen;
    float m_layoutSpacing = 0.3125f;
    float m_layoutSpacingTen = 0.3125f;
    float m_scale = 1;
    float m_scaleTen = 1;

    PLATFORM_FIELDS(NumberUpToTenMaze1Controller, m_coreController, m_mazeCellSource, m_maxColumnRowData,
                    m_maxColumnRowDataTen, m_layoutSpacing, m_layoutSpacingTen, m_scale, m_scaleTen)
};

}  // namespace MyProject
