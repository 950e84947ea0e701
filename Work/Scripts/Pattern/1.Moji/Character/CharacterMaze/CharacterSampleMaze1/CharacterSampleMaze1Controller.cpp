/*
 * Builds a maze with a sample character beside it, where the road repeats the sample and the other
 * cells show one character that looks like it. SetupAsync draws the character from the task row
 * and finds its pattern row, which supplies the look-alikes and the script for the title.
 * CellCharacters turns grid and pattern into one text per cell, and the core controller takes over
 * once the cells are filled. Validate covers what this chain needs: a look-alike for each asked
 * character and a stored grid for each task.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterSampleMaze1/CharacterSampleMaze1Controller.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/Common/KanaMazeRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterSampleMaze1::MazeCell, CharacterSampleMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(CharacterSampleMaze1Controller, CharacterSampleMaze1Controller);

namespace CharacterSampleMaze1 {

// Sets the stored character and the visible text together, so that Character() agrees with what
// the player sees.
void MazeCell::Setup(const std::string& character) {
    m_character = character;
    m_characterText->SetText(character);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_characterText.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_characterText.Get());
    // The cell plays a fixed sound effect, not the voice of its character, so unlike a spoken cell
    // it needs no voice player or file name.
    SeTypeExtensionMethods::Play(SeType::POCO);
}

}  // namespace CharacterSampleMaze1

// Needs a pattern with at least one look-alike, since one is drawn before the cells are filled.
// The draw is random, so a second call for the same pattern can give a different set of cells.
std::vector<std::string> CharacterSampleMaze1Controller::CellCharacters(const WorkGridMaze1PatternMaster& grid,
                                                                        const WorkCharacterSampleMaze1PatternMaster& pattern) {
    // One look-alike for the whole task.
    const std::string similar = Sorvel::EnumerableExtensionMethods::ElementAtRandom(KanaMazeRows::Similars(pattern));
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, pattern.Character(), similar);
}

// Only 3 by 2 and 4 by 3 have a factor of their own, given as column and row. Other sizes return
// nothing, which leaves the core controller without an override.
std::optional<float> CharacterSampleMaze1Controller::ScaleFor(int column, int row) const {
    if (column == 3 && row == 2) return m_overrideScale32;
    if (column == 4 && row == 3) return m_overrideScale43;
    return std::nullopt;
}

void CharacterSampleMaze1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                              const WorkGridMaze1PatternMasterTableObject& grids) {
    // The characters are checked before the grids. If a table has a character without a look-alike
    // and also a task without a grid, the character is the one reported.
    KanaMazeRows::ForEachAskedCharacter(table, tableName, patterns, [](const WorkTaskMazeCharactersMaster&, const std::string& where,
                                                                       const std::string& character, const WorkCharacterSampleMaze1PatternMaster& pattern) {
        // Without a look-alike every cell would show the sample and the road could not be told.
        if (KanaMazeRows::Similars(pattern).empty()) throw Platform::InvalidOperationException(where + character + " has no look-alike character");
    });
    for (const WorkTaskMazeCharactersMaster& row : table) {
        try {
            // The result is dropped on purpose: only whether the lookup throws matters here. The
            // catch replaces its message with one that names the table, the task and the size.
            grids.GetPatternMasters(row);
        } catch (const Platform::InvalidOperationException&) {
            throw Platform::InvalidOperationException(tableName + " task " + std::to_string(row.TaskId()) + ": no stored grid of " +
                                                      std::to_string(row.Column()) + " by " + std::to_string(row.Row()));
        }
    }
}

Platform::Task<> CharacterSampleMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The patterns and grids are fetched before the row because the check passed to FindTaskRow
    // uses both.
    const PatternTable& patterns = setupData.Tables().Get<WorkCharacterSampleMaze1PatternMaster>("characters");
    const WorkGridMaze1PatternMasterTableObject& grids = CharacterPictureMaze::RowGrids(setupData);
    const WorkTaskMazeCharactersMaster& row = KanaTaskTable::FindTaskRow<WorkTaskMazeCharactersMaster>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, patterns, grids); });

    const std::string character = UsedCharacters::UnusedElementAtRandom(row.Characters());
    // The pointer is dereferenced at once, so each character a task can ask for must have a row in
    // the pattern table.
    const WorkCharacterSampleMaze1PatternMaster& pattern = *KanaMazeRows::FindByCharacter(patterns, character);
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(row));

    std::vector<CharacterSampleMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), row, grid, *m_coreController.Get());
    // Called once for the whole grid, not once per cell; a call per cell would draw a new
    // look-alike each time.
    const std::vector<std::string> characters = CellCharacters(grid, pattern);
    // Text and cell are paired by index, so the list must follow the grid's cell order and hold at
    // least one entry per cell.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(characters[i]);
    m_sampleCharacterText->SetText(character);
    // Starts after the texts are set, so the cells come in with their characters already on them.
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    // Kanji is tested first, then katakana; a pattern that is neither counts as hiragana. The
    // script comes from the pattern row, so tasks of one table can have different titles.
    setupData.SetRowTitle(pattern.IsKanji() ? "kanji" : pattern.IsKatakana() ? "katakana" : "hiragana", {});
    // The core controller takes base pointers, and a vector of derived pointers does not convert
    // by itself, so the range builds a new vector that points to the same cells.
    co_await m_coreController->SetupAsync(setupData, grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                          ScaleFor(grid.Column(), grid.Row()));
}

}  // namespace MyProject
