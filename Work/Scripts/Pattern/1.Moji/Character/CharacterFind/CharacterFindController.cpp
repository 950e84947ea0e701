/*
 * Hides a picture's name in a square grid of kana and follows the child's taps along it.
 * SetupAsync takes a checked task row, draws a name length, a grid size and a picture, places the
 * name among fillers and builds one button per cell. Cell numbers tie the parts together: m_grid,
 * m_characterButtons and the entries of m_nameCells use the same numbering. AnswerAsync compares
 * the tapped cell with m_nameCells and m_found, the count of kana already found, and plays the
 * closing sequence after the last one.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterFind/CharacterFindController.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Core/WordGrid/WordGrid.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterFindController, CharacterFindController);

namespace {
constexpr float kMoveSeconds = 0.5f;
// The found name closes up a little as it slides to the middle.
constexpr float kClosedSpacing = 0.875f;
constexpr double kHopPause = 0.125;

// The fillers: every kana of the script, voiced ones included, but the name's.
std::vector<std::string> Fillers(bool isKatakana, const std::vector<std::string>& name) {
    // Taken as a copy because the voiced kana are appended to it. An empty name removes nothing,
    // so the result is then the whole set, which Validate uses for its count.
    std::vector<std::string> all = isKatakana ? KatakanaUtils::Katakanas() : HiraganaUtils::Hiraganas();
    const std::vector<std::string>& voiced = DakutenHandakutenUtils::Get(isKatakana);
    all.insert(all.end(), voiced.begin(), voiced.end());
    std::vector<std::string> out;
    for (const std::string& kana : all)
        if (std::find(name.begin(), name.end(), kana) == name.end()) out.push_back(kana);
    return out;
}
}  // namespace

std::vector<const CommonSpriteMaster*> CharacterFindController::Candidates(bool isKatakana, int length) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        // This comes first because the checks after it read the katakana name.
        if (isKatakana && !picture->HasKatakanaName()) continue;
        if (static_cast<int>(picture->GetNameCharacters(isKatakana).size()) != length) continue;
        if (picture->HasProlongedSoundMark(isKatakana) || SmallCharacterUtils::HasSmallCharacter(picture->GetName(isKatakana))) continue;
        out.push_back(picture);
    }
    return out;
}

void CharacterFindController::Validate(const Table& table, const std::string& tableName) {
    for (const WorkCharacterFindMaster& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Lengths().empty() || row.TableSize().empty()) throw Platform::InvalidOperationException(where + "no name length or grid size");
        // Length and size are drawn independently in setup, so the longest name has to fit even
        // the smallest grid. Lengths 2 and 4 with sizes 3 and 5 are refused, because 4 could meet
        // 3.
        const int longest = *std::max_element(row.Lengths().begin(), row.Lengths().end());
        for (int size : row.TableSize()) {
            // The bounds come before the filler check, so the product computed there stays small:
            // 25 at most.
            if (size < 2 || size > MAX_TABLE_SIZE) throw Platform::InvalidOperationException(where + "a grid of " + std::to_string(size) + " does not fit the screen");
            if (longest > size) throw Platform::InvalidOperationException(where + "a name of " + std::to_string(longest) + " kana does not fit a grid of " + std::to_string(size));
            // A name of distinct kana leaves the fewest fillers.
            if (size * size > static_cast<int>(Fillers(row.IsKatakana(), {}).size()) - longest)
                throw Platform::InvalidOperationException(where + "too few fillers for a grid of " + std::to_string(size));
        }
        // A length below 1 is refused before the pictures are searched. Each listed length needs a
        // picture of its own, since any of them may be drawn.
        for (int length : row.Lengths())
            if (length < 1 || Candidates(row.IsKatakana(), length).empty())
                throw Platform::InvalidOperationException(where + "no picture has a name of " + std::to_string(length) + " kana");
    }
}

void CharacterFindController::SetMasterTable(std::shared_ptr<const Table> table) {
    // Checked before it is stored: when the check throws, the table set earlier stays in place.
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

Platform::Task<> CharacterFindController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // A null m_table is allowed and means that SetMasterTable was not used; the row then comes
    // from the setup data's tables.
    const WorkCharacterFindMaster& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);
    const int length = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Lengths());
    const int size = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TableSize());
    // The pick can come back null, so the result is tested before the name is read from it.
    m_commonSpriteMaster = UsedCommonSpriteManager::UnusedElementAtRandom(Candidates(row.IsKatakana(), length));
    if (!m_commonSpriteMaster) throw Platform::InvalidOperationException(KanaTaskTable::TableName(m_table != nullptr, setupData) + " task " + std::to_string(row.TaskId()) + ": no picture");
    const std::vector<std::string>& name = m_commonSpriteMaster->GetNameCharacters(row.IsKatakana());

    // The fillers leave out the kana of this very name, so a filler cannot pass for part of it. A
    // kana the name holds twice still stands in two of its cells, and their order then decides
    // which tap is right.
    WordGrid::Placement placement = WordGrid::Place(name, size, Fillers(row.IsKatakana(), name));
    m_isVertical = placement.isVertical;
    m_grid = std::move(placement.cells);
    m_nameCells = std::move(placement.targets);

    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, m_commonSpriteMaster);
    m_nameText->SetText(m_commonSpriteMaster->GetName(row.IsKatakana()));
    m_spriteRenderer->SetSprite(std::move(sprite));
    m_spriteButton->SetOnClick([this] {
        m_tweenTextInOut->Play();
        m_workVoicePlayer->Play(*m_commonSpriteMaster);
    });

    // The second argument of GetPositions is the number of columns, which keeps the buttons in the
    // row-major order of m_grid. In a grid of 4 there are 16 buttons, and cell 6 is the third in
    // the second row.
    m_characterButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), size * size,
                                                                                   LayoutPositionCalculator::GetPositions(size * size, size, m_layoutSpacing));
    ISetupWithButtonExtensionMethods::Setup(m_characterButtons, m_grid, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    m_nameButtons.clear();
    // Follows m_nameCells, so the buttons come in reading order and not in grid order; a name in
    // cells 1, 5 and 9 gives those three buttons.
    for (int cell : m_nameCells) m_nameButtons.push_back(m_characterButtons[static_cast<size_t>(cell)]);
    m_found = 0;
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);
    setupData.SetRowTitle({});
}

Platform::Task<> CharacterFindController::AnswerAsync(int index, ClickableCharacterText* button) {
    // Held until the coroutine ends, so further taps stay blocked through the whole closing
    // sequence after the last kana.
    auto block = TapBlocker::Block("CharacterFind.Answer");
    // The picture's name may still be playing from its own button and would otherwise run under
    // the voice of the kana.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, m_grid[static_cast<size_t>(index)], m_scene);
    // With the name in cells 1, 5 and 9 and m_found at 1, cell 5 is next, cell 1 is already found,
    // and cell 9 is a miss because it comes too early.
    const WordGrid::Tap tap = WordGrid::Judge(m_nameCells, m_found, index);
    // Tapping a kana again after it was found makes it hop, but costs no miss and leaves m_found
    // as it is.
    if (tap == WordGrid::Tap::Found) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
        co_return;
    }
    // Only the next kana of the name counts; the same kana elsewhere, or later in the name, is wrong.
    const bool isCorrect = tap == WordGrid::Tap::Next;
    SeTypeExtensionMethods::Play(isCorrect);
    m_tweenSpriteCorrect->PlayAnswer(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // Counted first and compared afterwards: in a name of three kana the third right tap makes
    // m_found 3, and only then does the code below run.
    if (++m_found < m_nameButtons.size()) co_return;

    // Neither this nor the closing up is awaited; the delays after them give the movements time to
    // be seen before the next step begins.
    WordGrid::VanishOthers(m_characterButtons, m_nameCells);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    WordGrid::CloseUp(m_nameButtons, m_isVertical, kClosedSpacing, kMoveSeconds, GetNode());
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // Awaited, unlike the moves before it, so the answer waits for the name's jump. The voice
    // player and the picture's row go along for the reading of the name.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(m_nameButtons), m_workVoicePlayer.get(),
                                                                    *m_commonSpriteMaster);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kHopPause);
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
