#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/OrderMaze1/OrderMaze1Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(OrderMaze1Controller, OrderMaze1Controller);

void OrderMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                    const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        for (const WorkOrderMaze1PatternMaster* pattern : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            const std::string about = where + "pattern " + std::to_string(pattern->PatternId()) + ": ";
            GridMazeWorkFrame::CheckCataloguePair(pattern->CommonSpriteId1(), pattern->CommonSpriteId2(), about);
            if (pattern->IncorrectCommonSpriteIds().empty()) throw Platform::InvalidOperationException(about + "no other picture");
            for (const std::string& id : pattern->IncorrectCommonSpriteIds()) {
                if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id)) throw Platform::InvalidOperationException(about + "no catalogue picture " + id);
                if (id == pattern->CommonSpriteId1() || id == pattern->CommonSpriteId2())
                    throw Platform::InvalidOperationException(about + "picture " + id + " of the order among the others");
            }
        }
    });
}

std::vector<std::string> OrderMaze1Controller::CellPictureIds(const WorkGridMaze1PatternMaster& grid, const WorkOrderMaze1PatternMaster& pattern) {
    const std::vector<int>& values = grid.Grid();
    const int column = grid.Column(), row = grid.Row();
    auto onRoad = [&](int c, int r) { return c >= 0 && r >= 0 && c < column && r < row && values[static_cast<size_t>(r * column + c)] > 0; };
    const std::vector<std::string> order{pattern.CommonSpriteId1(), pattern.CommonSpriteId2()};
    std::vector<std::string> ids;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const int n = values[static_cast<size_t>(i)], c = i % column, r = i / column;
        if (n > 0) {
            ids.push_back(order[static_cast<size_t>((n - 1) % 2)]);
        } else if (onRoad(c - 1, r) || onRoad(c + 1, r) || onRoad(c, r - 1) || onRoad(c, r + 1)) {
            ids.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.IncorrectCommonSpriteIds()));
        } else {
            ids.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(order));
        }
    }
    return ids;
}

Platform::Task<> OrderMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkOrderMaze1PatternMaster& pattern = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    // The cells' pictures, then the sample's two, in one load.
    std::vector<std::string> ids = CellPictureIds(grid, pattern);
    ids.push_back(pattern.CommonSpriteId1());
    ids.push_back(pattern.CommonSpriteId2());
    std::vector<const ILoadableSprite*> pictures;
    for (const std::string& id : ids) pictures.push_back(CommonSpriteMasterTable::FindByCommonSpriteId(id));
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);

    const std::vector<Platform::SpriteRenderer*> order = CloneExtensionMethods::Clone(m_orderSpriteRenderSource.Get(), 2, 1, m_layoutSpacing);
    for (size_t i = 0; i < order.size(); ++i) order[i]->SetSprite(sprites[cells.size() + i]);
    CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), 1, 1, m_layoutSpacing);

    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), TITLE, TITLE_VOICE,
                                            GridMazeWorkFrame::SingleScale(task, m_overrideScale));
}

}  // namespace MyProject
