/*
 * Builds a maze whose road shows pictures of one pattern and whose other cells show pictures of
 * different patterns. The shipped pictures are split into two pools by RoadPictures and
 * OffRoadPictures, and both Validate and SetupAsync use these same two filters, so the counts
 * checked are those of the pools drawn from. SetupAsync then arranges the picks in cell order,
 * loads their sprites and plays the maze in under a title that names the pattern. Pictures are
 * passed around as pointers to master rows and are not owned here.
 */
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/PatternMaze1/PatternMaze1Controller.h"

#include <algorithm>
#include <memory>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PatternMaze1Controller, PatternMaze1Controller);

namespace {

// Wrapped as a plain function so that ValidateTable can pass it as the FindPattern of Validate.
// The result may be null, and both users test it.
const PatternSpritePatternMaster* ShippedPattern(const std::string& patternId) {
    return PatternSpritePatternMasterTable::FindByPatternSpritePatternIdCanBeNull(patternId);
}

}  // namespace

PatternMaze1Controller::Pictures PatternMaze1Controller::AllPictures() {
    Pictures pictures;
    // The loop variable must stay a reference: with a copy, the stored pointers would all refer to
    // a variable that is gone after the loop.
    for (const PatternSpriteMaster& picture : PatternSpriteMasterTable::All()) pictures.push_back(&picture);
    return pictures;
}

PatternMaze1Controller::Pictures PatternMaze1Controller::RoadPictures(const Pictures& pictures, const std::string& patternId) {
    Pictures road;
    for (const PatternSpriteMaster* picture : pictures)
        if (picture->PatternId() == patternId) road.push_back(picture);
    return road;
}

// Exclusion is read from the road pattern's row alone; a picture whose own pattern lists the
// road's pattern is not dropped for that. The excluded groups apply here but not in RoadPictures,
// so an object of group 13 can appear on the road yet not beside it.
PatternMaze1Controller::Pictures PatternMaze1Controller::OffRoadPictures(const Pictures& pictures, const PatternSpritePatternMaster& pattern) {
    const auto& excluded = pattern.ExcludePatternSpritePatternIds();
    Pictures others;
    for (const PatternSpriteMaster* picture : pictures) {
        if (picture->PatternId() == pattern.PatternSpritePatternId()) continue;
        if (std::find(excluded.begin(), excluded.end(), picture->PatternId()) != excluded.end()) continue;
        if (std::find(EXCLUDE_GROUP_IDS.begin(), EXCLUDE_GROUP_IDS.end(), picture->GroupId()) != EXCLUDE_GROUP_IDS.end()) continue;
        others.push_back(picture);
    }
    return others;
}

// Pictures and the pattern lookup come in as arguments, so the checks can run on other data than
// the shipped tables.
void PatternMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids,
                                      const Pictures& pictures, const FindPattern& findPattern) {
    GridMazeWorkFrame::CheckTasks(table, tableName, grids, [&](const WorkPatternMaze1Master& task, const GridMazeWorkFrame::Grids& sized, const std::string& where) {
        const PatternSpritePatternMaster* pattern = findPattern(task.PatternSpritePatternId());
        if (!pattern) throw Platform::InvalidOperationException(where + "no pattern " + task.PatternSpritePatternId());
        const size_t road = RoadPictures(pictures, pattern->PatternSpritePatternId()).size();
        // Any grid of the size may be drawn later, so the pool has to cover the longest road among
        // them.
        const size_t longest = static_cast<size_t>(GridMazeWorkFrame::LongestPath(sized));
        if (road < longest) {
            throw Platform::InvalidOperationException(where + std::to_string(road) + " pictures of pattern " + task.PatternSpritePatternId() + ", " +
                                                      std::to_string(longest) + " needed");
        }
        // The largest number of other cells may come from a different grid than the longest road.
        // With two grids of 12 cells and roads of 6 and 8, the road pool needs 8 pictures and the
        // other pool 6, although no single grid needs both.
        size_t otherCells = 0;
        for (const WorkGridMaze1PatternMaster* grid : sized) otherCells = std::max(otherCells, static_cast<size_t>(grid->CellCount() - grid->MaxNumber()));
        if (const size_t others = OffRoadPictures(pictures, *pattern).size(); others < otherCells) {
            throw Platform::InvalidOperationException(where + std::to_string(others) + " pictures for the other cells, " + std::to_string(otherCells) +
                                                      " needed");
        }
    });
}

void PatternMaze1Controller::ValidateTable(const Table& table, const std::string& tableName) {
    Validate(table, tableName, Grids(), AllPictures(), &ShippedPattern);
}

Platform::Task<> PatternMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkPatternMaze1Master& task = TaskRow(setupData);
    const PatternSpritePatternMaster* pattern = ShippedPattern(task.PatternSpritePatternId());
    // Tested here as well as in Validate, since the pattern is dereferenced below for both pools
    // and for the title.
    if (!pattern) throw Platform::InvalidOperationException(m_masterTable + ": no pattern " + task.PatternSpritePatternId());
    const WorkGridMaze1PatternMaster& grid = DrawGrid(task);
    std::vector<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), task, grid, Core());

    // The road's pictures are not shown again until every picture of the pattern has been, in any work.
    const Pictures all = AllPictures();
    // Takes one picture per road cell; MaxNumber is the length of the road.
    const Pictures road = UsedPatternMasters::Get(RoadPictures(all, pattern->PatternSpritePatternId()), grid.MaxNumber());
    // The result is in cell order, road and other pictures mixed as the grid lays them out. The
    // last argument names the table and task for error messages.
    const Pictures datas = GridMazeWorkFrame::RoadAndOthers(grid, road, OffRoadPictures(all, *pattern), GridMazeWorkFrame::Where(m_masterTable, task.TaskId()));
    // The sprites keep the order of datas, which lets the loop below pair sprites[i] with
    // cells[i].
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(datas.begin(), datas.end()), this);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);

    // The pattern is spoken with its own voice before the fixed part.
    const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {{"pattern", pattern->NameWithParticle(), pattern->VoiceFileName()}});
    // Runs after the cells have their sprites. The last argument is empty, so this maze passes no
    // scale of its own.
    co_await GridMazeWorkFrame::PlayInAsync(setupData, Core(), grid,
                                            std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), title.text,
                                            title.voices,
                                            std::nullopt);
}

}  // namespace MyProject
