/*
 * Builds a playable maze by cloning template pieces according to a layout and wiring the result to
 * the scene. Build runs the steps in a fixed order: colour before cloning, squares before the
 * off-road marking that hands them out, and nodes before the controller is enabled and the hint is
 * aimed. Cells stay unresponsive until the play-in signal arrives. The signal and touch
 * subscriptions are held in members so that OnDestroy can end them.
 */
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetSizeComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCellBase.h"
#include "Work/Scripts/Common/Maze/WorkMaze/MazeWorkHost.h"

namespace MyProject {

namespace {

// The link is entered on both nodes, so each one leads to the other.
void Link(MazeNode* a, MazeNode* b) {
    a->NextNodes.emplace_back(b);
    b->NextNodes.emplace_back(a);
}

// The node also takes the z of the position it is placed from.
void MoveTo(Platform::Node* node, glm::vec3 from, glm::vec2 by) { node->SetLocalPosition({from.x + by.x, from.y + by.y, from.z}); }

}  // namespace

void GridMazeCoreBase::Build(const WorkMixPatternSetupData& setupData, const GridMazeLayout& layout, std::vector<GridMazeCellBase*> mazeCells,
                             std::optional<float> overrideScale) {
    IWorkMixScene& scene = *setupData.WorkMixScene();
    // The scale list starts at two rows: 2 rows use entry 0 and 5 rows use entry 3. Below 2 the
    // cast wraps to a huge index, so the row count is tested before the entry is used.
    const size_t scaleEntry = static_cast<size_t>(layout.row - 2);
    // Checked before anything is tinted or cloned, so a missing scale leaves the templates
    // untouched.
    if (!overrideScale && (layout.row < 2 || scaleEntry >= m_scales.size()))
        throw Platform::InvalidOperationException("grid maze: no scale for " + std::to_string(layout.row) + " rows");

    // Tinted first, so the copies of the road and cell pieces take the colour.
    Colour();
    BuildRoads(layout);
    const float scale = overrideScale ? *overrideScale : m_scales[scaleEntry];
    Platform::Node* mazeNode = m_mazeController->GetNode();
    mazeNode->SetLocalScale({scale, scale, mazeNode->LocalScale().z});

    // The source square sits inactive in the template, where the setter search does not look.
    const glm::vec2 cellSize = m_layoutSpacing + glm::vec2(m_cellSizeOffset);
    // The size is set on the source before cloning, so the copies take it. With the default
    // spacing of 2.75 and offset of 0.0625, squares are 2.8125 wide and neighbours overlap by
    // 0.0625.
    if (auto* setter = m_cellSource->GetNode()->GetComponent<SetSizeComponent>()) {
        setter->Apply(cellSize);
    } else {
        m_cellSource->SetSize(cellSize);
    }
    m_cellSquares = CloneExtensionMethods::Clone(m_cellSource.Get(), layout.cellCount, layout.column, m_layoutSpacing);
    MarkOffRoad(layout, mazeCells);

    BuildNodes(layout);

    MazeController& maze = *m_mazeController;
    maze.SetWorkArea(&scene.WorkArea());
    // The callbacks keep this raw pointer, so the scene must outlive the maze's use of them.
    IWorkMixScene* host = &scene;
    maze.OnMove = [host] { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*host); };
    maze.OnGoal = [host] { MazeWorkHost::GoalAnswerAsync(*host).Forget(); };
    maze.SetEnabled(true);

    // The handler keeps Refs and asks each one again when the signal comes, skipping any that
    // gives null.
    std::vector<Platform::Ref<GridMazeCellBase>> cells(mazeCells.begin(), mazeCells.end());
    // A repeated setup ends the previous subscription first, so the signal does not reach the
    // former list of cells.
    if (m_afterPlayIn) m_afterPlayIn->Dispose();
    m_afterPlayIn = Sorvel::MessageBroker::Add<AfterPlayInSignal>([cells](const AfterPlayInSignal&) {
        for (const auto& cell : cells)
            if (GridMazeCellBase* c = cell.Get()) c->SetCanHit(true);
    });

    if (DragTutorial* tutorial = m_dragTutorial.Get()) {
        tutorial->Setup(setupData.IsFirstMissionAndFirstTask(), m_firstArrow->GetNode(), m_cellNodes[static_cast<size_t>(layout.firstIndex)]->GetNode());
        // An assigned touch event takes precedence over the maze's own. The choice is stored so
        // that OnDestroy unsubscribes from the same object.
        Sorvel::SingleTouchEvent* touch = m_singleTouchEvent.Get() ? m_singleTouchEvent.Get() : &maze.SingleTouchEvent();
        m_singleTouchEvent = touch;
        Platform::Ref<DragTutorial> hint = tutorial;
        m_touchStarted = touch->OnStarted().Subscribe([hint](glm::vec2) {
            if (DragTutorial* t = hint.Get()) t->Stop();
        });
    }
}

// Lays road pieces at half the cell spacing, so cells and the joints between them get alternate
// places. With a roadColumn of 5, places 0, 2 and 4 are cells, 1 and 3 join them sideways, 5, 7
// and 9 lead to the next row, and 6 and 8 are corners. The odd-place rule relies on roadColumn
// being odd.
void GridMazeCoreBase::BuildRoads(const GridMazeLayout& layout) {
    const glm::vec2 half = m_layoutSpacing * 0.5f;
    Platform::SpriteRenderer* source = m_roadSource.Get();
    std::vector<Platform::SpriteRenderer*> roads = CloneExtensionMethods::Clone(source, layout.roadTotalCount, layout.roadColumn, half);
    Platform::Node* roadParent = source->GetNode()->Parent();
    // Two extra pieces carry the road half a cell beyond the grid, left of the first place and
    // right of the last.
    Platform::SpriteRenderer* outerStart = Platform::Instantiate(source, roadParent);
    Platform::SpriteRenderer* outerGoal = Platform::Instantiate(source, roadParent);
    // Odd places are the joints between two neighbouring cells; cells and corners stay empty.
    for (size_t i = 0; i < roads.size(); ++i) roads[i]->GetNode()->SetActive(i % 2 == 1);
    const glm::vec3 first = roads[static_cast<size_t>(layout.firstRoadIndex)]->GetNode()->LocalPosition();
    const glm::vec3 last = roads[static_cast<size_t>(layout.lastRoadIndex)]->GetNode()->LocalPosition();
    // Switched on explicitly, so the source's own active state does not matter.
    outerStart->GetNode()->SetActive(true);
    outerGoal->GetNode()->SetActive(true);
    MoveTo(outerStart->GetNode(), first, {-half.x, 0});
    MoveTo(outerGoal->GetNode(), last, {half.x, 0});
    const glm::vec3 firstArrow = m_firstArrow->GetNode()->LocalPosition(), lastArrow = m_lastArrow->GetNode()->LocalPosition();
    // With the default spacing and an arrow spacing of 1, the arrow stands 1.375 + 1 = 2.375 left
    // of the first road place. Each arrow keeps its own z.
    m_firstArrow->GetNode()->SetLocalPosition({first.x - half.x - m_arrowLayoutSpacing, first.y, firstArrow.z});
    m_lastArrow->GetNode()->SetLocalPosition({last.x + half.x + m_arrowLayoutSpacing, last.y, lastArrow.z});
}

void GridMazeCoreBase::BuildNodes(const GridMazeLayout& layout) {
    m_cellNodes = CloneExtensionMethods::Clone(m_mazeNodeSource.Get(), layout.cellCount, layout.column, m_layoutSpacing);
    // Dead ends are appended one at a time below, so the list must be emptied here, whereas the
    // cell list is replaced whole.
    m_deadEndNodes.clear();
    MazeNode* start = m_startNode.Get();
    MazeNode* goal = m_goalNode.Get();
    MazeNode* firstCell = m_cellNodes[static_cast<size_t>(layout.firstIndex)];
    MazeNode* lastCell = m_cellNodes[static_cast<size_t>(layout.lastIndex)];
    // By default 2.75 * 0.75 = 2.0625, which puts start and goal beyond the half-cell mark of
    // 1.375.
    const float edge = m_layoutSpacing.x * m_startGoalLayoutSpacingRate;
    MoveTo(start->GetNode(), firstCell->GetNode()->LocalPosition(), {-edge, 0});
    MoveTo(goal->GetNode(), lastCell->GetNode()->LocalPosition(), {edge, 0});
    Link(start, firstCell);
    Link(lastCell, goal);
    // Joins consecutive path numbers, so a maxNumber of 5 makes four links and 1 makes none. Cells
    // without a number get no link.
    for (int n = 1; n < layout.maxNumber; ++n) Link(m_cellNodes[static_cast<size_t>(layout.CellOf(n))], m_cellNodes[static_cast<size_t>(layout.CellOf(n + 1))]);

    const glm::vec2 half = m_layoutSpacing * 0.5f;
    Platform::Node* nodeParent = m_mazeNodeSource->GetNode()->Parent();
    // Each dead end gets a node of its own, half the spacing from its cell and linked to that cell
    // alone, so it leads nowhere but back.
    for (const GridMazeLayout::DeadEnd& deadEnd : layout.DeadEnds()) {
        MazeNode* cell = m_cellNodes[static_cast<size_t>(deadEnd.cell)];
        MazeNode* end = Platform::Instantiate(m_mazeNodeSource.Get(), nodeParent);
        end->GetNode()->SetActive(true);
        MoveTo(end->GetNode(), cell->GetNode()->LocalPosition(), GridMazeLayout::Direction(deadEnd.side) * half);
        Link(cell, end);
        m_deadEndNodes.push_back(end);
    }
    m_mazeController->StartNode = start;
    m_mazeController->GoalNode = goal;
}

void GridMazeCoreBase::MarkOffRoad(const GridMazeLayout& layout, const std::vector<GridMazeCellBase*>& mazeCells) const {
    // Looked up even when the layout leaves no cell off the road, so a missing colour row fails
    // every setup and not just some layouts.
    const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorType(m_offRoadColorType);
    if (!row) throw Platform::InvalidOperationException("grid maze: no colour row for type " + std::to_string(static_cast<int>(m_offRoadColorType)));
    std::vector<bool> onRoad(static_cast<size_t>(layout.cellCount), false);
    for (int n = 1; n <= layout.maxNumber; ++n) onRoad[static_cast<size_t>(layout.CellOf(n))] = true;
    // The cell list may be shorter or longer than the grid or hold nulls: the surplus is ignored,
    // and a cell without a square is still marked.
    for (size_t i = 0; i < mazeCells.size() && i < onRoad.size(); ++i)
        if (mazeCells[i] && !onRoad[i]) mazeCells[i]->SetOffRoad(i < m_cellSquares.size() ? m_cellSquares[i] : nullptr, row->LightColor());
}

void GridMazeCoreBase::Colour() {
    // Without colour types the templates keep the colours they have.
    if (m_colorTypes.empty()) return;
    const CommonSpriteColorType type = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorType(type);
    if (!row) throw Platform::InvalidOperationException("grid maze: no colour row for type " + std::to_string(static_cast<int>(type)));
    const Platform::Color colour = row->Color();
    // The dark tone is derived from the colour just drawn, so both groups of components match.
    const Platform::Color dark = Sorvel::ColorExtensionMethods::Darken(colour, m_darknessAmount);
    for (const auto& target : m_setColorComponents)
        if (SetColorComponent* c = target.Get()) SetColorComponentExtensionMethods::SetColor2All(c, colour);
    for (const auto& target : m_setDarknessColorComponents)
        if (SetColorComponent* c = target.Get()) SetColorComponentExtensionMethods::SetColor2All(c, dark);
}

void GridMazeCoreBase::OnDestroy() {
    if (m_afterPlayIn) m_afterPlayIn->Dispose();
    m_afterPlayIn.reset();
    // The touch event may already be gone, and an id of 0 stands for no subscription. Clearing the
    // id below makes a second call harmless.
    if (Sorvel::SingleTouchEvent* touch = m_singleTouchEvent.Get(); touch && m_touchStarted) touch->OnStarted().Unsubscribe(m_touchStarted);
    m_touchStarted = 0;
}

}  // namespace MyProject
