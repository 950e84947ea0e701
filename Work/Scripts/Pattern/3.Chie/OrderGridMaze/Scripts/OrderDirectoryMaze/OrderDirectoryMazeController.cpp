/*
 * Runs a maze whose pictures come from the files of one directory, with one template serving two
 * kinds of pattern row. The row type picks the SpritePathsOf overload, which is where the two
 * kinds differ. SetupAsync draws task data, shuffles the paths into two road pictures and the
 * rest, loads cells and sample together, and then hands the maze to the frame's PlayInAsync. It
 * indexes the shuffled paths without a test of its own, and so depends on the file count that
 * Validate demands.
 */
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/OrderDirectoryMaze/OrderDirectoryMazeController.h"

#include <algorithm>
#include <array>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/Common/OrderMazeCells.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(OrderMaze2Controller, OrderMaze2Controller);
PLATFORM_REGISTER_COMPONENT(OrderMaze3Controller, OrderMaze3Controller);

// Here the directory is a folder of its own; in the overload below it is a prefix of the file
// name. The draw shuffles the result, so file order does not decide which pictures form the road.
std::vector<std::string> SpritePathsOf(const WorkOrderMaze2PatternMaster& pattern) {
    std::vector<std::string> paths;
    for (const std::string& file : pattern.SpriteFileNames()) paths.push_back("Sprites/pattern_sprite/" + pattern.SpriteDirectoryName() + "/" + file + ".png");
    return paths;
}

std::vector<std::string> SpritePathsOf(const WorkOrderMaze3PatternMaster& pattern) {
    std::vector<std::string> paths;
    for (const std::string& file : pattern.SpriteFileNames()) paths.push_back("Sprites/wanted_sprite/" + pattern.SpriteDirectoryName() + "_" + file + ".png");
    return paths;
}

// Adds its tests to those of CheckTasks through the callback, and covers all pattern rows
// PatternRowsOf yields for a task, since any of them may be drawn.
template <class PatternRow>
void OrderDirectoryMazeController<PatternRow>::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                                        const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        for (const PatternRow* pattern : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            const std::string about = where + "pattern " + std::to_string(pattern->PatternId()) + ": ";
            std::vector<std::string> files = pattern->SpriteFileNames();
            // Sorting a copy puts equal names side by side for adjacent_find: a, b, a becomes a,
            // a, b and throws for a. With repeats ruled out first, the count below is one of
            // different files.
            std::sort(files.begin(), files.end());
            if (const auto twice = std::adjacent_find(files.begin(), files.end()); twice != files.end())
                throw Platform::InvalidOperationException(about + "picture " + *twice + " twice");
            // Two files become the road's order and at least one must remain for the cells beside
            // it.
            if (files.size() < 3) throw Platform::InvalidOperationException(about + std::to_string(files.size()) + " pictures, 3 needed");
        }
    });
}

template <class PatternRow>
Platform::Task<> OrderDirectoryMazeController<PatternRow>::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = this->TaskRow(setupData);
    const PatternRow& pattern = this->DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = this->DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, this->Core());

    // Two of the directory in drawn order; the rest lie beside the road.
    std::vector<std::string> paths = SpritePathsOf(pattern);
    // The shuffle decides both which two pictures form the road and which of them comes first.
    Sorvel::EnumerableExtensionMethods::Shuffle(paths);
    const std::array<std::string, 2> order{paths[0], paths[1]};
    const std::vector<std::string> others(paths.begin() + 2, paths.end());

    // The cells' pictures, then the sample's two, in one load.
    const std::vector<std::string> cellPaths = OrderMazeCells::CellPictures(grid, order, others);
    std::vector<SpritePath> loads(cellPaths.begin(), cellPaths.end());
    // For a grid of 20 cells, entries 0 to 19 are the cells' and 20 and 21 the sample's. Repeated
    // paths stay in the list, as a sprite is found by its position.
    loads.insert(loads.end(), order.begin(), order.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await SpritePathExtensionMethods::LoadSpritesAsync(loads, this);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);
    // cells.size() is the start of the sample's two sprites, which holds as long as there is one
    // cell per grid value.
    OrderMazeCells::ShowOrder(m_orderSpriteRenderSource.Get(), m_arrowSpriteRendererSource.Get(), m_layoutSpacing,
                              {sprites[cells.size()], sprites[cells.size() + 1]});

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // PlayInAsync takes base-class pointers, and a vector of derived pointers does not convert by
    // itself, so the list is copied.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, this->Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                            title.text, title.voices,
                                            GridMazeWorkFrame::SingleScale(task, m_overrideScale));
}

// The member definitions are in this .cpp and the header declares these instantiations extern, so
// another row type needs a line here as well as its own SpritePathsOf overload.
template class OrderDirectoryMazeController<WorkOrderMaze2PatternMaster>;
template class OrderDirectoryMazeController<WorkOrderMaze3PatternMaster>;

}  // namespace MyProject
