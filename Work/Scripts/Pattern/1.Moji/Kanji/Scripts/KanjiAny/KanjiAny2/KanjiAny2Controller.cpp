/*
 * Runs a search question over two words: each character becomes a button, and the kanji among them
 * have to be tapped. SetupAsync fills parallel arrays in which slot 0 is the top word and slot 1
 * the bottom one, and each button carries its slot and its character index into AnswerAsync. There
 * a tap is judged against m_characters and, if right, struck off m_toFind. Only when both sets are
 * empty does the closing sequence run and the scene get its answer, so the two words may be worked
 * through in any order.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny2/KanjiAny2Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiAny::KanjiAny2 {

PLATFORM_REGISTER_COMPONENT(KanjiAny2Controller, KanjiAny2Controller);

namespace {

// Longer words wrap onto a second line of their row.
constexpr int kColumns = 9;
constexpr float kSpriteScaleRate = 0.75f;

// Kanji here means whatever KatakanaUtils does not class as hiragana or katakana. The load check,
// the set of characters to find and the judging of a tap all use this one test, so they cannot
// disagree.
bool IsKanji(const std::string& character) { return KatakanaUtils::IsNotHiraganaOrKatakana(character); }

// Copies the pointers into a list of the base type, since a vector of button pointers does not
// convert to one of Component pointers.
std::vector<const Platform::Component*> Components(const std::vector<ClickableCharacterText*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

}  // namespace

// Guards the two things the question rests on: two words to show, and at least one kanji to find
// in each. The first fault throws.
void KanjiAny2Controller::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const auto fail = [&](const std::string& fault) {
            throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault);
        };
        // Counted through a set, so repeats do not help: 山, 山 counts as one word and fails, while
        // 山, 山, 川 counts as two and passes.
        if (std::set<std::string>(row.KanjiWords().begin(), row.KanjiWords().end()).size() < 2) fail("fewer than two different words");
        for (const std::string& word : row.KanjiWords()) {
            const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
            // A word in kana alone would have nothing to find, and its row would hold only wrong
            // buttons.
            if (std::none_of(characters.begin(), characters.end(), IsKanji)) fail(word + " holds no kanji");
        }
    }
}

// setupData is used again after the pictures have loaded, so the caller must keep it alive until
// this task ends.
Platform::Task<> KanjiAny2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // The loops below index exactly two pictures, and the list is filled from the template, so its
    // size is checked before anything is drawn.
    if (m_spriteButtons.size() != 2) throw Platform::InvalidOperationException("KanjiAny2: the template needs two pictures");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);

    const std::vector<std::string> words = UsedCharacters::UnusedElementsAtRandom(row.KanjiWords(), 2);
    std::vector<const ILoadableSprite*> loadables;
    for (size_t w = 0; w < 2; ++w) {
        m_words[w] = KanjiWordMasterTable::FindByKanjiWord(words.at(w));
        m_characters[w] = Sorvel::StringExtensionMethods::SplitByOneCharacter(words[w]);
        // Holds indices into m_characters[w], the same numbers the buttons hand back. For 食べ物 the
        // characters are 食, べ, 物, and 0 and 2 are to be found.
        m_toFind[w] = CorrectIndices::Create(m_characters[w], IsKanji);
        loadables.push_back(m_words[w]);
    }
    // The sprites are matched to the words by position, so loadables must be filled in slot order.
    // The buttons get their callbacks only after this wait, when the words and the sets to find
    // are complete.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadables, this);

    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    for (size_t w = 0; w < 2; ++w) {
        SpriteButtonWithCheckmark* picture = m_spriteButtons[w].Get();
        const KanjiWordMaster* word = m_words[w];
        // Everything is captured by value, because the loop's locals are gone by the time a
        // picture is tapped. The shared player stays alive as long as the callback does.
        picture->Setup(word->KanjiWord(), sprites.at(w), [player, word, picture] {
            player->Play(*word);
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(picture);
        });
        picture->ApplyScale(kSpriteScaleRate);

        Platform::Node* parent = w == 0 ? m_topTextButtonParent.Get() : m_bottomTextButtonParent.Get();
        // One button per character, in word order, so that a button's index is also its
        // character's index.
        m_buttons[w] = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_characters[w].size()), parent, kColumns,
                                                    m_textButtonLayoutSpacing);
        // w is copied into the callback; a reference to the loop variable would dangle once the
        // loop has ended.
        ISetupWithButtonExtensionMethods::Setup(m_buttons[w], m_characters[w], [this, w](int character, ClickableCharacterText* button) {
            return AnswerAsync(static_cast<int>(w), character, button);
        });
    }
    setupData.SetRowTitle({});
    // Only the longer row pops in with the sound; on equal length the top one.
    const bool topSounds = m_buttons[0].size() >= m_buttons[1].size();
    // The two calls get opposite flags, so exactly one row sounds: with 3 buttons on top and 5
    // below, topSounds is false and the bottom row has it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons[0], topSounds);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons[1], !topSounds);
}

// Handles one tap on a character of either word. Most of the routine is the reaction to that tap;
// the part after the check of both sets runs only for the tap that finds the last kanji.
Platform::Task<> KanjiAny2Controller::AnswerAsync(int word, int character, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const size_t w = static_cast<size_t>(word);
    const bool isCorrect = IsKanji(m_characters[w].at(static_cast<size_t>(character)));
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    // Only the picture above the tapped row reacts, so the child sees which word the tap belonged
    // to.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons[w].Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong tap leaves m_toFind as it is and lets go of the blocker on return, so the search
    // goes on.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // A kanji found before is removed no second time.
    m_toFind[w].Remove(character);
    // Both words must be done. With 食べ物 and 山 there are three kanji to find, and the first two
    // right taps return here whatever their order.
    if (m_toFind[0].IsNotEmpty() || m_toFind[1].IsNotEmpty()) co_return;

    // Top word first, then the bottom one. The wait at the head of each round also parts the first
    // picture's hop from the second word's reading.
    for (size_t i = 0; i < 2; ++i) {
        co_await WorkMixConst::DelayCorrectSeconds(this);
        co_await m_workVoicePlayer->PlayAsync(*m_words[i]);
        // The word is already on the player, so the hops are given the player and no file name.
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(Components(m_buttons[i]), m_workVoicePlayer.get());
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteButtons[i].Get());
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The last tap's blocker is still held here, so no button can be tapped during the readings or
    // while the scene takes the answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiAny::KanjiAny2
