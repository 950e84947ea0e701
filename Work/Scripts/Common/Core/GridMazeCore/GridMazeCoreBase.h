#pragma once
#include <memory>
#include <optional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeLayout.h"
#include "Work/Scripts/Common/Maze/MazeController.h"
#include "Work/Scripts/Common/Maze/MazeNode.h"

namespace Sorvel {
class IDisposable;
}  // namespace Sorvel

namespace MyProject {

class GridMazeCellBase;
class WorkMixPatternSetupData;

// What both grid maze cores build from a layout: the road grid, the background squares, the maze
// nodes with their links and dead ends, start and goal with their arrows, the colour and scale, the
// hand hint; the goal answers the task. The cores differ only in where the layout comes from.
class GridMazeCoreBase : public Sorvel::CacheableBehaviour {
public:
    Platform::Node* Parent() const { return m_parent.Get(); }
    glm::vec2 LayoutSpacing() const { return m_layoutSpacing; }

    MazeController* Maze() const { return m_mazeController.Get(); }
    // The nodes on the cells, in cell order, and the dead ends, as built by the last setup.
    const std::vector<MazeNode*>& CellNodes() const { return m_cellNodes; }
    const std::vector<MazeNode*>& DeadEndNodes() const { return m_deadEndNodes; }
    // The squares under the cells, in cell order.
    const std::vector<Platform::SpriteRenderer*>& CellSquares() const { return m_cellSquares; }
    MazeNode* StartNode() const { return m_startNode.Get(); }
    MazeNode* GoalNode() const { return m_goalNode.Get(); }

protected:
    // InvalidOperationException without a scale for the row count (and no overrideScale).
    void Build(const WorkMixPatternSetupData& setupData, const GridMazeLayout& layout, std::vector<GridMazeCellBase*> mazeCells,
               std::optional<float> overrideScale);
    void OnDestroy() override;

private:
    void BuildRoads(const GridMazeLayout& layout);
    void BuildNodes(const GridMazeLayout& layout);
    void Colour();
    void MarkOffRoad(const GridMazeLayout& layout, const std::vector<GridMazeCellBase*>& mazeCells) const;

    Platform::Ref<MazeController> m_mazeController;
    Platform::Ref<MazeNode> m_startNode;
    Platform::Ref<MazeNode> m_goalNode;
    Platform::Ref<MazeNode> m_mazeNodeSource;
    Platform::Ref<Platform::SpriteRenderer> m_cellSource;
    Platform::Ref<Platform::SpriteRenderer> m_roadSource;
    Platform::Ref<Platform::SpriteRenderer> m_firstArrow;
    Platform::Ref<Platform::SpriteRenderer> m_lastArrow;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    std::vector<Platform::Ref<SetColorComponent>> m_setColorComponents;
    std::vector<Platform::Ref<SetColorComponent>> m_setDarknessColorComponents;
    float m_startGoalLayoutSpacingRate = 0.75f;
    glm::vec2 m_layoutSpacing{2.75f, 2.75f};
    float m_cellSizeOffset = 0.0625f;
    float m_arrowLayoutSpacing = 0;
    std::vector<float> m_scales;
    std::vector<CommonSpriteColorType> m_colorTypes;
    float m_darknessAmount = 0.25f;
    // The square of a visited cell off the road takes this colour's light tone.
    CommonSpriteColorType m_offRoadColorType = CommonSpriteColorType::GRAY;
    PLATFORM_FIELDS(GridMazeCoreBase, m_mazeController, m_startNode, m_goalNode, m_mazeNodeSource, m_cellSource, m_roadSource, m_firstArrow,
                    m_lastArrow, m_parent, m_dragTutorial, m_singleTouchEvent, m_setColorComponents, m_setDarknessColorComponents,
                    m_startGoalLayoutSpacingRate, m_layoutSpacing, m_cellSizeOffset, m_arrowLayoutSpacing, m_scales, m_colorTypes, m_darknessAmount,
                    m_offRoadColorType)

    std::vector<MazeNode*> m_cellNodes;
    std::vector<MazeNode*> m_deadEndNodes;
    std::vector<Platform::SpriteRenderer*> m_cellSquares;
    std::shared_ptr<Sorvel::IDisposable> m_afterPlayIn;
    uint64_t m_touchStarted = 0;
};

}  // namespace MyProject
