/*
 * Turns the picture catalogue and a stored grid into the labelled cells of a maze. OfNameLength
 * and Named narrow the catalogue for the Pools, CheckFills rejects grids those pools could not
 * fill, and CellPictures draws one picture per cell. BuildAsync then clones the cells, loads the
 * sprites, gives each cell its label and hands them to the core. From there a cell acts by itself
 * in DoOnHit, with what its Setup stored. Cells, pictures, sprites and grid values are matched by
 * index alone, so their order must stay the same throughout.
 */
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

#include <algorithm>
#include <utility>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterPictureMaze::MazeCell, CharacterPictureMazeCell);

namespace CharacterPictureMaze {

namespace {
constexpr const char* kHole = "○";

// Counts characters, not bytes: a kana takes three bytes in UTF-8, so size() on a two-kana name
// would give 6.
size_t Length(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text).size(); }
}  // namespace

// An empty correctName means the label is already right, and DoOnHit then leaves it alone. The
// picture is kept as a bare pointer, so its catalogue row has to outlive the cell.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const CommonSpriteMaster* commonSpriteMaster,
                     std::shared_ptr<Platform::Sprite> sprite, const std::string& name, std::string correctName) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_commonSpriteMaster = commonSpriteMaster;
    m_name = name;
    m_correctName = std::move(correctName);
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_nameText->SetText(name);
}

// The right name goes in before the colour and the jump, so both work on the final text. m_name
// changes with it, so Name() gives the shown label before the hit and the right name after it.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    if (!m_correctName.empty()) {
        m_name = m_correctName;
        m_nameText->SetText(m_correctName);
    }
    SetColorComponentExtensionMethods::MarkAsRed2(m_nameText.Get());
    // Without a voice player or picture the cell still hops and turns red; just the jump with its
    // voice is skipped.
    if (m_workVoicePlayer && m_commonSpriteMaster)
        CharTweenerJumpExtensionMethods::PlayCharTweenerJump(m_nameText.Get(), m_workVoicePlayer.get(), *m_commonSpriteMaster, std::nullopt, true);
}

const WorkGridMaze1PatternMasterTableObject& RowGrids(const WorkMixPatternSetupData& setupData) {
    return setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
}

const WorkGridMaze1PatternMasterTableObject& ControllerBase::GridPatterns(const WorkMixPatternSetupData& setupData) { return RowGrids(setupData); }

WorkTitle RowTitle(const WorkMixPatternSetupData& setupData, std::string_view titleCase, const std::vector<WorkTitleValue>& values) {
    return WorkRowTitleFormat::Format(setupData.Row().Title(titleCase), values);
}

Pictures OfNameLength(bool isKatakana) {
    Pictures out;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll()) {
        const size_t length = Length(row->GetName(isKatakana));
        // Both ends count: names of 2 and of 6 characters stay, names of 1 or 7 are dropped. The
        // name measured is the one in the asked script.
        if (length >= 2 && length <= 6) out.push_back(row);
    }
    return out;
}

Pictures Named(bool isKatakana) {
    Pictures out;
    // Starts from OfNameLength, so the same length limits hold here.
    for (const CommonSpriteMaster* row : OfNameLength(isKatakana))
        if (!row->IsIndependent()) out.push_back(row);
    return out;
}

bool Fills(const Pools& pools, const WorkGridMaze1PatternMaster& grid) {
    const size_t roadCount = static_cast<size_t>(grid.MaxNumber());
    if (pools.road.size() < roadCount) return false;
    // The road takes road pictures that the other list may share; count the worst case.
    size_t shared = 0;
    for (const CommonSpriteMaster* row : pools.other)
        if (std::find(pools.road.begin(), pools.road.end(), row) != pools.road.end()) ++shared;
    // The road uses up at most roadCount of the shared pictures, hence the min. With 6 cells, a
    // road of 4 and 5 other pictures of which 4 are shared, 5 - 4 = 1 is left for 2 cells, so the
    // grid fails; with 6 others 2 are left and it passes.
    const size_t otherLeft = pools.other.size() - std::min(shared, roadCount);
    return otherLeft >= grid.Grid().size() - roadCount;
}

void CheckFills(const Pools& pools, const Grids& grids, const std::string& where) {
    // Without this test an empty list would skip the loop below and count as filled.
    if (grids.empty()) throw Platform::InvalidOperationException(where + "no stored grid fits the task");
    for (const WorkGridMaze1PatternMaster* grid : grids) {
        if (!Fills(pools, *grid)) {
            throw Platform::InvalidOperationException(where + std::to_string(pools.road.size()) + " road and " +
                                                      std::to_string(pools.other.size()) + " other pictures cannot fill grid " +
                                                      std::to_string(grid->PatternId()));
        }
    }
}

// Turns the table's exception into an empty list, which CheckFills can then report with the
// caller's prefix. The list is a copy, but the grids it points to still belong to the table.
Grids ExactGrids(const WorkGridMaze1PatternMasterTableObject& grids, const IHasColumnRow& size) {
    try {
        return grids.GetPatternMasters(size);
    } catch (const Platform::InvalidOperationException&) {
        return {};
    }
}

// The road is drawn first and its pictures are then taken out of the others, so a picture in both
// pools cannot show up on and off the road at once. Pools should have passed Fills for this grid;
// BuildAsync refuses a null entry.
Pictures CellPictures(const WorkGridMaze1PatternMaster& grid, const Pools& pools) {
    const Pictures road = UsedCommonSpriteManager::UnusedElementsAtRandom(pools.road, grid.MaxNumber());
    Pictures other;
    for (const CommonSpriteMaster* row : pools.other)
        if (std::find(road.begin(), road.end(), row) == road.end()) other.push_back(row);
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<const CommonSpriteMaster*>(grid, road, other);
}

// The index counts characters from 0: for さくら, index 1 gives さ, the coloured mark and ら, while -1
// or 3 gives さくら back.
std::string HoleAt(const std::string& name, int index) {
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    if (index < 0 || static_cast<size_t>(index) >= characters.size()) return name;
    // The colour tag wraps just the mark, so the other kana keep the label's own colour. The
    // result holds markup, so lengths and indexes must be taken from the plain name.
    characters[static_cast<size_t>(index)] = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kHole);
    std::string out;
    for (const std::string& c : characters) out += c;
    return out;
}

// The order matters: 3 columns by 2 rows matches, 2 columns by 3 rows does not.
std::optional<float> ScaleFor32(const WorkGridMaze1PatternMaster& grid, float overrideScale) {
    if (grid.Column() == 3 && grid.Row() == 2) return overrideScale;
    return std::nullopt;
}

// The pictures are checked before anything is cloned, so a build that fails here leaves no
// half-filled cells in the scene.
Platform::Task<> BuildAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData,
                            GridMazeCore::GridMazeCore1::GridMazeCore1Controller& core, MazeCell* cellSource,
                            const WorkGridMaze1PatternMaster& grid, const Pictures& pictures, const Labels& labels,
                            const std::shared_ptr<WorkVoicePlayer>& workVoicePlayer, const WorkTitle& title, std::optional<float> scale) {
    // A cell left without a picture would show nothing and could never be told right or wrong.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (!pictures[i]) throw Platform::InvalidOperationException("picture maze: no picture left for cell " + std::to_string(i));
    // The grid is passed twice, once for its size and once for its layout, as no task row is at
    // hand to give the size.
    std::vector<MazeCell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(cellSource, grid, grid, core);
    std::vector<const ILoadableSprite*> loadables(pictures.begin(), pictures.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadables, owner);
    for (size_t i = 0; i < cells.size(); ++i) {
        // A value above 0 marks a road cell, 0 any other cell.
        const bool isRoad = grid.Grid()[i] > 0;
        // labels.shown must be set, as calling an empty std::function throws; labels.correct may
        // be left unset.
        cells[i]->Setup(workVoicePlayer, pictures[i], sprites[i], labels.shown(*pictures[i], isRoad),
                        labels.correct ? labels.correct(*pictures[i], isRoad) : std::string());
    }
    // Comes after the loop so that the cells pop in with picture and label already in place.
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    setupData.SetTitleText(title.text, title.voices);
    // A vector of MazeCell pointers does not convert to one of base pointers, so a new one is
    // built from the range.
    co_await core.SetupAsync(setupData, grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), scale);
}

}  // namespace CharacterPictureMaze

}  // namespace MyProject
