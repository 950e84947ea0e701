/*
 * Lays out a maze whose road follows the kana table from a start kana. Setup turns the task row
 * into a number grid, clones the cells, gives each its character and passes grid and cells to the
 * core controller. Grid numbers above 0 are steps of the road, counted from 1, and become
 * consecutive kana; the rest get kana from the row's incorrect characters. Cells, grid entries and
 * characters are matched by index, so their order must stay the same throughout. Validate makes
 * sure the table is long enough for any road.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterMaze1/CharacterMaze1Controller.h"

#include <algorithm>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterMaze1::MazeCell, CharacterMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(CharacterMaze1Controller, CharacterMaze1Controller);

namespace CharacterMaze1 {

// The character is kept as well as shown, because the hit handler needs it later to play the
// voice.
void MazeCell::Setup(const std::string& character) {
    m_character = character;
    m_numberText->SetText(character);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    // A cell without a character stays silent but is still coloured and still hops.
    if (!m_character.empty()) VoiceUtils::Play(this, m_character, nullptr);
    SetColorComponentExtensionMethods::MarkAsRed2(m_numberText.Get());
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_numberText.Get());
}

}  // namespace CharacterMaze1

namespace {
constexpr int kMinSide = 2;

// Gives -1 for a character not in the table, which Validate uses to reject a start kana.
int IndexIn(const std::vector<std::string>& table, const std::string& character) {
    const auto at = std::find(table.begin(), table.end(), character);
    return at == table.end() ? -1 : static_cast<int>(at - table.begin());
}
}  // namespace

// The start kana alone picks the script, and the cells and the validation both go through here, so
// they count in the same table.
const std::vector<std::string>& CharacterMaze1Controller::KanaTable(const std::string& startCharacter) {
    return KatakanaUtils::IsKatakana(startCharacter) ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas();
}

std::vector<std::string> CharacterMaze1Controller::CellCharacters(const NumberMaze1::GridMazeData& grid, const WorkCharacterMaze1Master& row) {
    const std::vector<std::string>& table = KanaTable(row.StartCharacter());
    const int startIndex = IndexIn(table, row.StartCharacter());
    auto kanaOf = [&](int number) {
        // Road numbers start at 1, hence the - 1: with the start at index 5, number 1 is entry 5
        // and number 3 is entry 7. A number outside the table gives empty text instead of a read
        // past its end.
        const int at = number + startIndex - 1;
        return at >= 0 && at < static_cast<int>(table.size()) ? table[static_cast<size_t>(at)] : std::string();
    };
    const std::vector<std::string> others = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.IncorrectCharacters());
    std::vector<std::string> out;
    for (int i = 0; i < grid.CellCount(); ++i) {
        const int number = grid.Grid()[static_cast<size_t>(i)];
        // Road cells are fixed by their number; only the cells after this branch involve a random
        // choice.
        if (number > 0) {
            out.push_back(kanaOf(number));
            continue;
        }
        // Beside a road cell neither its kana nor the next one may stand, or the road would read on.
        std::vector<std::string> excluded;
        // Beside road number 3, with the start at index 0, entries 2 and 3 are barred, the kana of
        // steps 3 and 4.
        for (int adjoin : grid.GetAdjoinNumbers(i)) {
            // Neighbours off the road bar nothing, so only road cells limit the choice.
            if (adjoin <= 0) continue;
            for (int m : {adjoin, adjoin + 1})
                if (std::string kana = kanaOf(m); !kana.empty()) excluded.push_back(kana);
        }
        // The predicate lets through only candidates not barred above; with no road neighbour the
        // list is empty and each of them qualifies.
        out.push_back(UsedCharacters::UnusedElementAtRandom(
            others, [&](const std::string& c) { return std::find(excluded.begin(), excluded.end(), c) == excluded.end(); }));
    }
    return out;
}

// The length test takes the longest possible road: a 4 by 4 grid has 16 cells, so in a table of 46
// kana a start at index 30 just fits (30 + 16 = 46) and one at 31 is refused.
void CharacterMaze1Controller::Validate(const Table& table, const std::string& tableName) {
    for (const WorkCharacterMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Column() < kMinSide || row.Row() < kMinSide) throw Platform::InvalidOperationException(where + "a grid under 2 by 2");
        const std::vector<std::string>& kana = KanaTable(row.StartCharacter());
        const int startIndex = IndexIn(kana, row.StartCharacter());
        // Has to come before the length test, where a start of -1 would only make the sum smaller
        // and could slip through.
        if (startIndex < 0) throw Platform::InvalidOperationException(where + row.StartCharacter() + " is not a kana of the table");
        // The road may pass every cell: the table must go on that far from the start.
        if (startIndex + row.Column() * row.Row() > static_cast<int>(kana.size()))
            throw Platform::InvalidOperationException(where + "the start " + row.StartCharacter() + " is too near the end of the table for " +
                                                      std::to_string(row.Column() * row.Row()) + " cells");
        if (row.IncorrectCharacters().empty()) throw Platform::InvalidOperationException(where + "no other kana for the cells off the road");
    }
}

Platform::Task<> CharacterMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCharacterMaze1Master* row = &KanaTaskTable::FindTaskRow<WorkCharacterMaze1Master>(setupData, &Validate);

    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(*row);
    std::vector<CharacterMaze1::MazeCell*> cells =
        GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, *m_coreController.Get());
    // Holds one entry for each grid cell, in grid order, which the loop below relies on when it
    // pairs characters with cells.
    const std::vector<std::string> characters = CellCharacters(grid, *row);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(characters[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    setupData.SetRowTitle({{"start", row->StartCharacter(), VoiceUtils::GetVoiceFileName(row->StartCharacter()).value_or("")}});
    // The cells are copied into a new vector because a vector of derived pointers does not convert
    // to a vector of base pointers.
    co_await m_coreController->SetupAsync(setupData, grid, std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*>(cells.begin(), cells.end()));
}

}  // namespace MyProject
