/*
 * Builds a maze in which every cell shows the same two pictures and only their places differ. Road
 * cells place them as the sample does, the other cells in the exchanged order. SetupAsync picks
 * two different pictures and a layout with two positions, then uses that one layout for the cells
 * and the sample with separate spacings. ShowAt does the placing for both, pairing pictures and
 * positions by index.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/SamplePositionMaze1/SamplePositionMaze1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/Common/SpritePaths.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SamplePositionMaze1::MazeCell, SamplePositionMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(SamplePositionMaze1Controller, SamplePositionMaze1Controller);

// Handed to the layout loader in SetupAsync together with the request for two positions.
const std::vector<std::string> SamplePositionMaze1Controller::EXCLUDE_NAMES{"2_1_1_a1", "2_1_1_a2", "2_2"};

namespace {
// One copy of source per picture beside it, at the positions of the same index.
std::vector<Platform::SpriteRenderer*> ShowAt(Platform::SpriteRenderer* source, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                              const std::vector<glm::vec2>& positions) {
    std::vector<Platform::SpriteRenderer*> copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions);
    // There is one copy per position, so sprites must hold at least as many entries as positions.
    // SetupAsync keeps to this with two of each.
    for (size_t i = 0; i < copies.size(); ++i) copies[i]->SetSprite(sprites[i]);
    return copies;
}
}  // namespace

namespace SamplePositionMaze1 {

void MazeCell::Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<glm::vec2>& positions) {
    m_positions = positions;
    ShowAt(m_spriteRendererSource.Get(), sprites, positions);
}

void MazeCell::DoOnHit(Platform::Collider2D*) { GridMazeCore::GridMazeCore1::PlayPictureHit(this); }

}  // namespace SamplePositionMaze1

// Two positions have just one other order, the swap: {p, q} becomes {q, p}. The maze depends on
// the result differing from the input, since cells off the road would otherwise look like the
// road.
std::vector<glm::vec2> SamplePositionMaze1Controller::Exchanged(const std::vector<glm::vec2>& positions) {
    return Sorvel::EnumerableExtensionMethods::ShuffleDistinctSafe(positions);
}

void SamplePositionMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                             const WorkGridMaze1PatternMasterTableObject& grids) {
    PictureGridMaze::CheckDirectoryTasks(table, tableName, patterns, grids);
}

Platform::Task<> SamplePositionMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkSamplePositionMaze1PatternMaster& pattern = DrawPattern(task);
    // Duplicates are removed before the draw, so the two pictures kept cannot be the same one;
    // with two equal pictures an exchange could not be seen. The shuffle then undoes the sorted
    // order, making both the choice and the order random.
    std::vector<std::string> paths = PictureGridMaze::DistinctSpritePaths(pattern);
    Sorvel::EnumerableExtensionMethods::Shuffle(paths);
    // Relies on at least two different paths, which Validate checks for each pattern row. On a
    // shorter list resize would add empty paths instead of failing.
    paths.resize(2);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<SamplePositionMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(2, m_maxColumnRowData, EXCLUDE_NAMES);
    const std::vector<glm::vec2> correct = layout->GetLocalPositions(m_mazeCellLayoutSpacing);
    // Computed once, so the cells off the road all share the same arrangement.
    const std::vector<glm::vec2> incorrect = Exchanged(correct);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Loaded one after another, so sprites follows the order of paths, and picture 0 is the same
    // one in the cells and in the sample.
    for (const std::string& path : paths) sprites.push_back(co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, this));
    // A number above 0 marks a road cell. With positions {p, q}, a road cell shows picture 0 at p
    // and picture 1 at q, and any other cell has them the other way round.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites, grid.Grid()[i] > 0 ? correct : incorrect);
    // Uses the same layout and sprite order as the road cells, so the sample matches them in
    // arrangement even where its spacing differs.
    ShowAt(m_sampleSpriteRendererSource.Get(), sprites, layout->GetLocalPositions(m_sampleLayoutSpacing));

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            GridMazeWorkFrame::PairScale(grid, m_overrideScale32, m_overrideScale43));
}

}  // namespace MyProject
