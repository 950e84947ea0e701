/*
 * Builds a maze in which the player follows a sample picture's name, one kana per cell. The name
 * length of the task row ties the parts together: Samples keeps pictures with that many kana and
 * Grids keeps grids with a road of that many cells, so the name fits the road exactly. SetupAsync
 * draws the sample first, since CellCharacters needs its name, then clones and fills the cells,
 * loads the picture and hands over to the core controller. The cells share the controller's voice
 * player, and the sample button reads the controller's members when it is clicked.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterNameFindMaze1/CharacterNameFindMaze1Controller.h"

#include <algorithm>
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

// Another maze also has a class called MazeCell, so the second argument carries the name of this
// maze to tell them apart.
PLATFORM_REGISTER_COMPONENT(CharacterNameFindMaze1::MazeCell, CharacterNameFindMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(CharacterNameFindMaze1Controller, CharacterNameFindMaze1Controller);

using Controller = CharacterNameFindMaze1Controller;

namespace CharacterNameFindMaze1 {

// Has to run before the cursor can reach the cell: the text, the kana and its voice are all set
// here. The player is shared with the controller and the other cells.
void MazeCell::Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const std::string& character, std::optional<std::string> voiceFileName) {
    m_workVoicePlayer = std::move(workVoicePlayer);
    m_character = character;
    m_voiceFileName = std::move(voiceFileName);
    m_characterText->SetText(character);
}

void MazeCell::DoOnHit(Platform::Collider2D*) {
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_characterText.Get());
    SetColorComponentExtensionMethods::MarkAsRed2(m_characterText.Get());
    // A kana without a voice file still hops and turns red; it just stays silent.
    if (m_workVoicePlayer && m_voiceFileName) m_workVoicePlayer->Play(*m_voiceFileName);
}

}  // namespace CharacterNameFindMaze1

std::vector<const CommonSpriteMaster*> Controller::Samples(int length, bool isKatakana) {
    std::vector<const CommonSpriteMaster*> out;
    // For a hiragana task of length 3, "きって" is dropped for its small "っ" and "ねこ" for having only
    // 2 kana. The check for a katakana name comes first, so the later katakana questions are put
    // only to rows that have one.
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll()) {
        if (row->IsIndependent() || (isKatakana && !row->HasKatakanaName())) continue;
        if (row->HasSmallCharacterName(isKatakana) || row->HasProlongedSoundMark(isKatakana)) continue;
        if (static_cast<int>(row->GetNameCharacters(isKatakana).size()) == length) out.push_back(row);
    }
    return out;
}

std::vector<std::string> Controller::CellCharacters(const WorkGridMaze1PatternMaster& grid, const std::string& name, bool isKatakana) {
    const std::vector<std::string> road = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    std::vector<std::string> other;
    // Only the very same kana is left out. For "りんご" the list loses "り", "ん" and "ご" but keeps
    // "こ", which may therefore stand beside the road. A 4 by 3 grid with a road of 3 has 9 cells
    // to fill from this list.
    for (const std::string& kana : isKatakana ? KatakanaUtils::KatakanasWithDakuonHandakuon() : HiraganaUtils::HiraganasWithDakuonHandakuon())
        if (std::find(road.begin(), road.end(), kana) == road.end()) other.push_back(kana);
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas<std::string>(grid, road, other);
}

std::vector<const WorkGridMaze1PatternMaster*> Controller::Grids(const WorkGridMaze1PatternMasterTableObject& grids,
                                                                 const WorkCharacterNameFindMaze1Master& row) {
    std::vector<const WorkGridMaze1PatternMaster*> out;
    // A failed lookup for the row's size becomes an empty result, the same as when grids exist but
    // none has the right road length. Validate can then report both cases with one message that
    // names the size and the length.
    try {
        for (const WorkGridMaze1PatternMaster* grid : grids.GetPatternMasters(row))
            if (grid->MaxNumber() == row.NameLength()) out.push_back(grid);
    } catch (const Platform::InvalidOperationException&) {
    }
    return out;
}

// The stored factors cover two sizes, by default 1.09375 for 3 by 2 and 0.90625 for 4 by 3. The
// order is column, then row, so 2 by 3 does not match and gets no override.
std::optional<float> Controller::ScaleFor(int column, int row) const {
    if (column == 3 && row == 2) return m_overrideScale32;
    if (column == 4 && row == 3) return m_overrideScale43;
    return std::nullopt;
}

void Controller::Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids) {
    for (const WorkCharacterNameFindMaze1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Grid and sample are checked apart because either can be missing alone. A length of 5 may
        // have a fitting grid and still no picture with a name of 5 kana.
        if (Grids(grids, row).empty())
            throw Platform::InvalidOperationException(where + "no stored grid of " + std::to_string(row.Column()) + " by " +
                                                      std::to_string(row.Row()) + " with a road of " + std::to_string(row.NameLength()));
        if (Samples(row.NameLength(), row.IsKatakana()).empty())
            throw Platform::InvalidOperationException(where + "no picture with a name of " + std::to_string(row.NameLength()) + " kana");
    }
}

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Created before anything else because the cells take a copy of this pointer below and the
    // sample button plays through it.
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    const WorkGridMaze1PatternMasterTableObject& grids = CharacterPictureMaze::RowGrids(setupData);
    const WorkCharacterNameFindMaze1Master& row = KanaTaskTable::FindTaskRow<WorkCharacterNameFindMaze1Master>(
        setupData, [&](const Table& table, const std::string& name) { Validate(table, name, grids); });
    const bool isKatakana = row.IsKatakana();
    // Kept in a member, not a local, because the click handler still needs the picture after this
    // method has ended. The pointer does not own the row. The list must not be empty here, which
    // is what the second check in Validate is about.
    m_sample = UsedCommonSpriteManager::UnusedElementAtRandom(Samples(row.NameLength(), isKatakana));
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(Grids(grids, row));
    const std::string& name = m_sample->GetName(isKatakana);

    std::vector<CharacterNameFindMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), row, grid, *m_coreController.Get());
    const std::vector<std::string> characters = CellCharacters(grid, name, isKatakana);
    // Cells and kana are matched by index, so both must follow the cell order of the same grid,
    // with at least as many kana as cells.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(m_workVoicePlayer, characters[i], VoiceUtils::GetVoiceFileName(characters[i]));

    // Setup pauses here until the picture is loaded. The sample name, the button, the entrance of
    // the cells and the title all come after it, so none of them appears ahead of the picture.
    m_sampleSpriteRenderer->SetSprite(co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_sample, this));
    m_sampleNameText->SetText(name);
    // The handler captures the controller itself and reads the player, the sample and the text at
    // the time of the click, so the controller must outlive the button's use of it.
    m_sampleSpriteButton->SetOnClick([this] {
        m_workVoicePlayer->Play(*m_sample);
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(m_sampleNameText.Get());
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);

    setupData.SetRowTitle(isKatakana ? "katakana" : "hiragana", {});
    // A vector of derived pointers does not convert to a vector of base pointers, so a new one is
    // built from the range; the cells themselves are not copied.
    co_await m_coreController->SetupAsync(setupData, grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                                          ScaleFor(grid.Column(), grid.Row()));
}

}  // namespace MyProject
