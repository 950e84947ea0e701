/*
 * Runs a maze whose road alternates between two catalogue pictures named by the pattern row.
 * Unlike a directory maze it draws no order: the row fixes which picture comes first and lists the
 * pictures for the cells beside the road. SetupAsync turns the ids into catalogue rows, loads them
 * in one list and gives the sprites out by position, then shows the sample and starts play through
 * the frame. Validate tests the row data this relies on.
 */
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/OrderMaze1/OrderMaze1Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/Common/OrderMazeCells.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(OrderMaze1Controller, OrderMaze1Controller);

// Tests all pattern rows PatternRowsOf yields for a task, since any of them may be drawn, and
// throws at the first bad one with its table place and pattern id in the text.
void OrderMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                    const WorkGridMaze1PatternMasterTableObject& grids) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkTaskMazeMaster& task, const GridMazeWorkFrame::Grids&, const std::string& where) {
        for (const WorkOrderMaze1PatternMaster* pattern : GridMazeWorkFrame::PatternRowsOf(task, patterns, 1, where)) {
            const std::string about = where + "pattern " + std::to_string(pattern->PatternId()) + ": ";
            GridMazeWorkFrame::CheckCataloguePair(pattern->CommonSpriteId1(), pattern->CommonSpriteId2(), about);
            // CellPictures takes a random element of this list for cells beside the road, so it
            // needs at least one.
            if (pattern->IncorrectCommonSpriteIds().empty()) throw Platform::InvalidOperationException(about + "no other picture");
            for (const std::string& id : pattern->IncorrectCommonSpriteIds()) {
                // The lookup that can return null is used so that an unknown id is reported
                // together with its pattern.
                if (!CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id)) throw Platform::InvalidOperationException(about + "no catalogue picture " + id);
                if (id == pattern->CommonSpriteId1() || id == pattern->CommonSpriteId2())
                    throw Platform::InvalidOperationException(about + "picture " + id + " of the order among the others");
            }
        }
    });
}

// The random picks differ from call to call, so SetupAsync calls this once and uses the one result
// for both loading and showing.
std::vector<std::string> OrderMaze1Controller::CellPictureIds(const WorkGridMaze1PatternMaster& grid, const WorkOrderMaze1PatternMaster& pattern) {
    return OrderMazeCells::CellPictures(grid, {pattern.CommonSpriteId1(), pattern.CommonSpriteId2()}, pattern.IncorrectCommonSpriteIds());
}

Platform::Task<> OrderMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkTaskMazeMaster& task = TaskRow(setupData);
    const WorkOrderMaze1PatternMaster& pattern = DrawPattern(task);
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    // The cells' pictures, then the sample's two, in one load.
    std::vector<std::string> ids = CellPictureIds(grid, pattern);
    // The sample's ids go after the cells' and in road order: with 12 cells they land at 12 and
    // 13, where ShowOrder's arguments read them.
    ids.push_back(pattern.CommonSpriteId1());
    ids.push_back(pattern.CommonSpriteId2());
    std::vector<const ILoadableSprite*> pictures;
    // An id used by several cells is looked up and listed again for each, which keeps picture i
    // matched to cell i.
    for (const std::string& id : ids) pictures.push_back(CommonSpriteMasterTable::FindByCommonSpriteId(id));
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);

    OrderMazeCells::ShowOrder(m_orderSpriteRenderSource.Get(), m_arrowSpriteRendererSource.Get(), m_layoutSpacing,
                              {sprites[cells.size()], sprites[cells.size() + 1]});

    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
    // Comes last, so the cells and the sample already have their sprites when play begins. The
    // task ends when PlayInAsync does.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            GridMazeWorkFrame::SingleScale(task, m_overrideScale));
}

}  // namespace MyProject
