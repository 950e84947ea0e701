/*
 * Builds a maze whose way is marked by pictures of one colour among pictures of other colours.
 * Validate goes through the task table beforehand and rejects a row that could leave a draw
 * without a colour, a grid or enough pictures. SetupAsync then draws a way colour, a grid and the
 * pictures, fills the cells, sets the title and hands over to the maze core. GridsFor and
 * PicturesOf serve both sides, so the check and the draw work from the same limits. A change to
 * how a round is drawn must be matched in Validate.
 */
#include "Work/Scripts/Pattern/3.Chie/ColorMaze/Scripts/ColorMaze1/ColorMaze1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorStudyMaster/Master/Generated/Scripts/Runtime/WorkColorMaze1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::ColorMaze::ColorMaze1 {

PLATFORM_REGISTER_COMPONENT(ColorMaze1Controller, ColorMaze1Controller);

namespace Core1 = GridMazeCore::GridMazeCore1;

namespace {

// Uses the number because the messages also report colours that have no table row or no name.
std::string ColorName(CommonSpriteColorType type) { return "colour " + std::to_string(static_cast<int>(type)); }

// A 0 in the grid marks a cell off the way. A grid of 9 cells with a way of 5 has 4 zeros, so it
// needs 4 pictures of other colours.
int OffWayCells(const WorkGridMaze1PatternMaster& grid) {
    return static_cast<int>(std::count(grid.Grid().begin(), grid.Grid().end(), 0));
}

// Goes through the picture table once, so a picture is listed once even if its colour is repeated
// in the argument. No colours give an empty list.
std::vector<const ColorSpriteMaster*> PicturesOf(const std::vector<CommonSpriteColorType>& colors) {
    std::vector<const ColorSpriteMaster*> out;
    for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
        if (std::find(colors.begin(), colors.end(), picture.ColorType()) != colors.end()) out.push_back(&picture);
    return out;
}

}  // namespace

std::vector<const WorkGridMaze1PatternMaster*> ColorMaze1Controller::GridsFor(const WorkGridMaze1PatternMasterTableObject& grids,
                                                                              const WorkColorMaze1Master& row, CommonSpriteColorType way) {
    // Every way cell shows a different picture, so a way longer than the colour's pictures cannot be filled.
    const int pictures = SelectColor::UsedColorSpriteMasters::Count(way);
    std::vector<const WorkGridMaze1PatternMaster*> out;
    // MaxNumber is the length of the way. With 6 pictures of the colour, a way of 6 is kept and a
    // way of 7 is dropped. The result may be empty, which Validate reports.
    for (const WorkGridMaze1PatternMaster* grid : grids.GetPatternMasters(row))
        if (grid->MaxNumber() <= pictures) out.push_back(grid);
    return out;
}

void ColorMaze1Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    // The first row that fails ends the check with an exception, and later rows are not looked at.
    for (const WorkColorMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.ColorTypes().empty()) throw Platform::InvalidOperationException(where + "no colour for the way");
        // Both lists are checked here because the lookups further down dereference the result of
        // the search by colour type.
        for (const auto* list : {&row.ColorTypes(), &row.IncorrectColorTypes()})
            for (CommonSpriteColorType type : *list)
                if (!CommonSpriteColorMasterTable::FindByColorTypeCanBeNull(type))
                    throw Platform::InvalidOperationException(where + ColorName(type) + " is not in the colour table");
        // Called only to see whether it throws. The exception is replaced by one that names the
        // task and the grid size.
        try {
            grids.GetPatternMasters(row);
        } catch (const Platform::InvalidOperationException&) {
            throw Platform::InvalidOperationException(where + "no stored grid of " + std::to_string(row.Column()) + " by " + std::to_string(row.Row()));
        }
        // A draw may pick any colour of the list as the way, so each one has to pass on its own.
        for (CommonSpriteColorType way : row.ColorTypes()) {
            const CommonSpriteColorMaster& color = *CommonSpriteColorMasterTable::FindByColorType(way);
            // The title names the way's colour and speaks it.
            if (color.Name().empty() || color.VoiceFileName().empty())
                throw Platform::InvalidOperationException(where + ColorName(way) + " has no name or voice");
            const std::vector<const WorkGridMaze1PatternMaster*> usable = GridsFor(grids, row, way);
            if (usable.empty())
                throw Platform::InvalidOperationException(where + ColorName(way) + " has " + std::to_string(SelectColor::UsedColorSpriteMasters::Count(way)) +
                                                          " pictures, too few for the way of every stored grid of " + std::to_string(row.Column()) +
                                                          " by " + std::to_string(row.Row()));
            // Looks for the worst case: the draw may take any usable grid, so the one with the
            // most cells off the way decides. Usable grids with 4 and 6 such cells call for 6
            // other pictures.
            int offWay = 0;
            for (const WorkGridMaze1PatternMaster* grid : usable) offWay = std::max(offWay, OffWayCells(*grid));
            // The arguments must stay the same as in SetupAsync, so that the pictures counted here
            // are the ones the draw can use.
            const int others = static_cast<int>(PicturesOf(SelectColor::WrongColors(row.IncorrectColorTypes(), way, way)).size());
            if (others < offWay)
                throw Platform::InvalidOperationException(where + "with the way " + ColorName(way) + " the other colours have " + std::to_string(others) +
                                                          " pictures for " + std::to_string(offWay) + " cells off the way");
        }
    }
}

// Validation runs before either member is assigned, so if it throws, the component keeps the
// tables it had.
void ColorMaze1Controller::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids) {
    Validate(*table, "the given task table", *grids);
    m_table = std::move(table);
    m_grids = std::move(grids);
}

Platform::Task<> ColorMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The first callback stores the grids and the second validates the tasks against them, so
    // m_grids must be set before the second one dereferences it.
    const WorkColorMaze1Master& row = KanaTaskTable::KeptTaskRow(
        m_table, m_masterTable, setupData, [this](WorkRowTables& tables) { m_grids = KanaTaskTable::Held(tables.GetObject<WorkGridMaze1PatternMasterTableObject>("grids")); },
        [this](const Table& table, const std::string& name) { Validate(table, name, *m_grids); });

    // Needs at least one colour in the row, which Validate has made sure of.
    const CommonSpriteColorType way = UsedColorTypes::UnusedElementAtRandom(row.ColorTypes());
    // The same filter as in Validate, which has already refused a table where it would come out
    // empty for a way colour.
    const std::vector<const WorkGridMaze1PatternMaster*> candidates = GridsFor(*m_grids, row, way);
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(candidates);
    // The cells are cloned before their pictures are known and stay without them until the sprites
    // have loaded below.
    std::vector<Core1::SpriteRendererMazeCell*> cells = Core1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), row, grid, *m_coreController.Get());

    // The way's pictures come from the app-wide memory of drawn rows, not from the colour works' own.
    const std::vector<const ColorSpriteMaster*> wayPictures = UsedPatternMasters::Get(PicturesOf({way}), grid.MaxNumber());
    // The look-alike stays off the grid too, so only the named colour reads as the way.
    const std::vector<const ColorSpriteMaster*> otherPictures = PicturesOf(SelectColor::WrongColors(row.IncorrectColorTypes(), way, way));
    // Merges the two lists by the grid's numbers: way pictures for the numbered cells, other
    // colours for the zeros. The result has to follow the order of the cells, because sprites are
    // matched to them by index.
    const std::vector<const ColorSpriteMaster*> pictures =
        WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<const ColorSpriteMaster*>(grid, wayPictures, otherPictures);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // Relies on there being a sprite for each cell, in the same order; a shorter list would be
    // read past its end.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(sprites[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    // Dereferenced without a null test, since Validate has looked up each way colour and checked
    // its name and voice.
    const CommonSpriteColorMaster& color = *CommonSpriteColorMasterTable::FindByColorType(way);
    // The colour's name is written in its own colour.
    const WorkTitle title = WorkRowTitleFormat::Format(
        setupData.Row().Title(), {{"color", ColorTagExtensionMethods::WithColorTag(color.Name(), color.StrongColor()), color.VoiceFileName()}});
    IWorkMixSceneExtensionMethods::SetTitleText(*setupData.WorkMixScene(), title.text, title.voices);
    // The core takes base-class pointers, and a vector of derived pointers does not convert by
    // itself, so a new vector is built from the same cells. No ownership moves with it.
    Platform::Task<> core = m_coreController->SetupAsync(setupData, grid, std::vector<Core1::MazeCellBase*>(cells.begin(), cells.end()), std::nullopt);
    // Setup counts as finished only when the core's own setup has finished, and an exception from
    // the core reaches the caller through this await.
    co_await core;
}

}  // namespace MyProject::ColorMaze::ColorMaze1
