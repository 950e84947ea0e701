/*
 * Builds a maze in which pictures are first told apart by their outlines. SetupAsync loads two
 * pictures in random order, traces each into a spline container, and has every cell sample the
 * container of its side into its own line. The second picture is the road's and the sample's, the
 * first fills the other cells. The containers must be traced before the cells are set up, because
 * a cell reads the spline during Setup.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/OutlineMaze1/OutlineMaze1Controller.h"

#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(OutlineMaze1::MazeCell, OutlineMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(OutlineMaze1Controller, OutlineMaze1Controller);

namespace OutlineMaze1 {

// Copies the curve into the line as fixed points, so many cells can be set up from the same
// container.
void MazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const Platform::Color& color, const Platform::SplineContainer& container) {
    m_spriteRenderer->SetSprite(sprite);
    Platform::LineRenderer& line = *m_lineRenderer.Get();
    line.SetStartColor(color);
    line.SetEndColor(color);
    const Platform::Spline& spline = container.spline();
    std::vector<glm::vec3> points;
    // The parameter runs from 0 up to but not including 1: four segments would give 0, 0.25, 0.5
    // and 0.75. The end is left out because on a closed outline it falls on the start, and the
    // loop set below draws the last stretch back to the first point.
    for (int i = 0; i < m_segments; ++i) points.push_back(spline.EvaluatePosition(static_cast<float>(i) / static_cast<float>(m_segments)));
    line.SetUseWorldSpace(false);
    line.SetLoop(true);
    // Equals the number of points built above; both come from m_segments and have to change
    // together.
    line.SetPositionCount(m_segments);
    line.SetPositions(points);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_spriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_lineRenderer.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace OutlineMaze1

void OutlineMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                      const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckCataloguePairTasks(table, tableName, patterns, grids);
}

Platform::Task<> OutlineMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkOutlineMaze1PatternMaster& pattern = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<OutlineMaze1::MazeCell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());
    // Drawn once for the whole maze, so the line colour gives no hint of which cells are on the
    // road.
    const Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(m_colorTypes));

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await GridMazeWorkFrame::LoadPairInRandomOrderAsync(pattern.CommonSpriteId1(), pattern.CommonSpriteId2(), this);
    // Guards the indexing in the next line, where container i takes the outline of picture i.
    // Containers beyond the number of pictures are left untouched.
    if (m_splineContainers.size() < sprites.size()) throw Platform::InvalidOperationException("OutlineMaze1Controller: two spline containers needed");
    for (size_t i = 0; i < sprites.size(); ++i) OutlineSpline::SetOutline(*m_splineContainers[i].Get(), *sprites[i]);
    // Gives 1 for a road cell and 0 for any other. The number indexes both sprites and
    // m_splineContainers, so a cell's picture and its outline cannot come from different sides.
    const std::vector<int> sides = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, 1, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t side = static_cast<size_t>(sides[i]);
        cells[i]->Setup(sprites[side], color, *m_splineContainers[side].Get());
    }
    // Index 1 has to agree with the road's value passed to CreateDatas2 above; otherwise the
    // sample would show the picture to avoid.
    m_sampleSpriteRenderer->SetSprite(sprites[1]);

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            GridMazeWorkFrame::PairScale(task, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject
