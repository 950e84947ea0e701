/*
 * Supplies the steps for games built on the kana of a picture's name: checking the task table,
 * picking a picture, slipping extra kana into the name, making a button per character and closing
 * the word up again. The validators set the limits that the later steps count on, such as enough
 * kana to draw from and a name long enough to insert into. Random places and pictures are drawn
 * anew on each call, so a caller has to keep the results it needs for judging taps.
 */
#include "Work/Scripts/Pattern/1.Moji/RaccoonDog/Scripts/Common/RaccoonDogWord.h"

#include <algorithm>
#include <set>
#include "Base/Master/RaccoonDogMaster/Master/Generated/Scripts/Runtime/WorkRaccoonDog1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::RaccoonDog {

namespace {

std::string Where(const std::string& tableName, const WorkRaccoonDog1Master& row) { return tableName + " task " + std::to_string(row.TaskId()) + ": "; }

// The whole string must equal one list entry, so an empty string or two kana together fail as
// well.
bool IsBasicHiragana(const std::string& kana) {
    const auto& all = HiraganaUtils::Hiraganas();
    return std::find(all.begin(), all.end(), kana) != all.end();
}

void ValidateCommon(const Table& table, const std::string& tableName, int minLength) {
    for (const WorkRaccoonDog1Master& row : table) {
        if (row.NameLength() < minLength)
            throw Platform::InvalidOperationException(Where(tableName, row) + "a name of " + std::to_string(row.NameLength()) + " kana, fewer than " +
                                                      std::to_string(minLength));
        for (const std::string& kana : row.IncorrectCharacters())
            if (!IsBasicHiragana(kana)) throw Platform::InvalidOperationException(Where(tableName, row) + kana + " is none of the 46 hiragana");
    }
}

}  // namespace

const WorkRaccoonDog1Master& TaskRow(const WorkMixPatternSetupData& setupData, const std::function<void(const Table&, const std::string&)>& validate) {
    return KanaTaskTable::FindTaskRow<WorkRaccoonDog1Master>(setupData, validate);
}

void ValidateChoice(const Table& table, const std::string& tableName) {
    ValidateCommon(table, tableName, 1);
    for (const WorkRaccoonDog1Master& row : table)
        if (row.AnswerCount() < 1) throw Platform::InvalidOperationException(Where(tableName, row) + "no picture to choose");
}

// AnswerCount matters only when the row lists no kana of its own. A three-kana name then allows 1
// to 43 drawn kana, since 46 - 3 are sure to be absent from it. Listed kana must differ from each
// other because InsertEach finds them again by value.
void ValidateTaps(const Table& table, const std::string& tableName) {
    ValidateCommon(table, tableName, 1);
    for (const WorkRaccoonDog1Master& row : table) {
        const auto& kanas = row.IncorrectCharacters();
        if (std::set<std::string>(kanas.begin(), kanas.end()).size() != kanas.size())
            throw Platform::InvalidOperationException(Where(tableName, row) + "a kana to slip in twice");
        // Every name leaves at least 46 - nameLength kana to draw from.
        if (kanas.empty() && (row.AnswerCount() < 1 || row.AnswerCount() > static_cast<int>(HiraganaUtils::Hiraganas().size()) - row.NameLength()))
            throw Platform::InvalidOperationException(Where(tableName, row) + std::to_string(row.AnswerCount()) + " kana to draw");
    }
}

// Two kana make the shortest name with a place between characters, the kind of place InsertInside
// draws.
void ValidateWriting(const Table& table, const std::string& tableName) { ValidateCommon(table, tableName, 2); }

// The caller's keep is asked only about rows that pass the three name checks, and before the
// length is compared. The length counts NameCharacters, not bytes. When nothing can be picked this
// throws, so the returned reference is always a real row.
const CommonSpriteMaster& PickPicture(int nameLength, const std::function<bool(const CommonSpriteMaster&)>& keep) {
    std::vector<const CommonSpriteMaster*> candidates;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (!row.IsIndependent() && !row.HasProlongedSoundMark(false) && !row.HasSmallCharacterName(false) && keep(row) &&
            static_cast<int>(row.NameCharacters().size()) == nameLength)
            candidates.push_back(&row);
    const CommonSpriteMaster* picked = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    if (!picked) throw Platform::InvalidOperationException("no picture with a name of " + std::to_string(nameLength) + " kana left");
    return *picked;
}

std::vector<std::string> KanaNotIn(const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& kana : HiraganaUtils::Hiraganas())
        if (name.find(kana) == std::string::npos) out.push_back(kana);
    return out;
}

void InsertEverywhere(std::vector<std::string>& characters, const std::string& kana, int times) {
    // The upper bound is exclusive, so size + 1 lets the kana land after the last character too.
    // The size is read again in each round because the list grows.
    for (int i = 0; i < times; ++i)
        characters.insert(characters.begin() + Sorvel::RandomUtils::Range(0, static_cast<int>(characters.size()) + 1), kana);
}

// Returns where each kana ended up, in the order of kanas. The search takes the first match, so a
// kana that is already in characters, or given twice, would yield the wrong place.
std::vector<int> InsertEach(std::vector<std::string>& characters, const std::vector<std::string>& kanas) {
    for (const std::string& kana : kanas)
        characters.insert(characters.begin() + Sorvel::RandomUtils::Range(static_cast<int>(characters.size()) + 1), kana);
    std::vector<int> indexes;
    // Looked up only after all the inserts, since a later one can shift an earlier one: x put into
    // {a, b} at 1 and then y at 0 give {y, a, x, b}, so x and y report 2 and 0.
    for (const std::string& kana : kanas)
        indexes.push_back(static_cast<int>(std::find(characters.begin(), characters.end(), kana) - characters.begin()));
    return indexes;
}

// Never lands at either end: for three characters the draw is 1 or 2. It needs at least two
// characters, as the range is empty for one.
void InsertInside(std::vector<std::string>& characters, const std::string& kana) {
    const int length = static_cast<int>(characters.size());
    characters.insert(characters.begin() + Sorvel::RandomUtils::Range(1, length), kana);
}

std::vector<ClickableCharacterText*> CloneCharacterButtons(ClickableCharacterText* source, const std::vector<std::string>& characters, float layoutSpacing,
                                                           const std::function<void(int, ClickableCharacterText*)>& onTap) {
    std::vector<ClickableCharacterText*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(characters.size()), layoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        ClickableCharacterText* button = buttons[i];
        const int index = static_cast<int>(i);
        // Each handler holds its own copy of onTap, because the parameter is only a reference and
        // the taps come after this function has returned.
        button->Setup(characters[i], [onTap, index, button] { onTap(index, button); });
    }
    return buttons;
}

// isRemoved gets the index in the full row, and both lists keep the row's order: removing 1 from
// {A, B, C} gives kept {A, C} and removed {B}.
SplitButtons Split(const std::vector<ClickableCharacterText*>& buttons, const std::function<bool(size_t)>& isRemoved) {
    SplitButtons out;
    for (size_t i = 0; i < buttons.size(); ++i) (isRemoved(i) ? out.removed : out.kept).push_back(buttons[i]);
    return out;
}

// The button list is taken by value so that it survives the awaits; picture is a reference and
// must stay valid until the voice has played.
Platform::Task<> CloseWordAsync(const Platform::Component* owner, std::vector<ClickableCharacterText*> kept, float layoutSpacing,
                                IWorkVoicePlayer* voicePlayer, const CommonSpriteMaster& picture, const Platform::Component* pictureButton) {
    // Positions are worked out for the kept buttons alone, which closes the gaps the removed ones
    // left.
    const std::vector<glm::vec2> row = LayoutPositionCalculator::GetPositions(static_cast<int>(kept.size()), layoutSpacing);
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(kept), row);
    co_await TweenAddToExtensionMethods::AddTo(sequence, owner);
    co_await voicePlayer->PlayAsync(picture);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::vector<const Platform::Component*>(kept.begin(), kept.end()), voicePlayer);
    // Not awaited: the picture's hop runs during the delay that follows.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(pictureButton);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
}

}  // namespace MyProject::RaccoonDog
