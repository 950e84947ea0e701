/*
 * Runs a spelling task: the child taps letter buttons in order to fill in a kanji word's reading.
 * SetupAsync mixes the reading's letters with wrong ones from another word and ties each button to
 * AnswerAsync by its index. m_currentIndex is the shared progress: it counts the letters placed,
 * names the next one to judge, and decides what WriteReadingLine shows. When it reaches the length
 * of the reading, the last tap goes on to read the word and answer the task.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore4/KanjiCore4Controller.h"

#include <algorithm>
#include <functional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::KanjiCore::KanjiCore4 {

PLATFORM_REGISTER_COMPONENT(KanjiCore4Controller, KanjiCore4Controller);

namespace {

// A short reading is filled up with wrong letters to this many buttons.
constexpr int kButtonCount = 5;
const std::string kSlot = "○";

}  // namespace

Platform::Task<> KanjiCore4Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji,
                                                  const KanjiWordMaster& correctKanjiWordMaster, const KanjiWordMaster& incorrectKanjiWordMaster) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The row's address is kept until the word is read at the end, so the row must outlive the
    // task and not just this call.
    m_correctKanjiWordMaster = &correctKanjiWordMaster;
    m_correctHiraganas = Sorvel::StringExtensionMethods::SplitByOneCharacter(correctKanjiWordMaster.HiraganaWord());
    m_currentIndex = 0;
    const int answerCount = static_cast<int>(m_correctHiraganas.size());
    const std::string where = "kanji core 4: " + correctKanjiWordMaster.KanjiWord() + " ";
    if (answerCount == 0) throw Platform::InvalidOperationException(where + "has no reading");
    // The layout search has no end for more buttons than the layout holds.
    const ColumnRowData area = m_maxColumnRowData.Data();
    if (answerCount > area.Count())
        throw Platform::InvalidOperationException(where + "reads " + correctKanjiWordMaster.HiraganaWord() + ", over " +
                                                  std::to_string(area.Count()) + " kana");

    // Every letter of the other word that the reading lacks, as often as that word has it.
    std::vector<std::string> wrong;
    // Letters found in the reading are left out, because a button that counts as wrong must not
    // show a letter that is right elsewhere. For さくら with さかな as the other word, さ is dropped and
    // か and な remain.
    for (const std::string& letter : Sorvel::StringExtensionMethods::SplitByOneCharacter(incorrectKanjiWordMaster.HiraganaWord()))
        if (std::find(m_correctHiraganas.begin(), m_correctHiraganas.end(), letter) == m_correctHiraganas.end()) wrong.push_back(letter);
    // A reading of 3 letters asks for 5 - 3 = 2 wrong ones. For a reading of 6 the difference is
    // -1, which max turns into 0, so it gets no wrong letters.
    m_hiraganas = Sorvel::EnumerableExtensionMethods::RandomElements(wrong, std::max(0, kButtonCount - answerCount));
    // The reading goes in whole, repeats included, so はは gets two は buttons.
    m_hiraganas.insert(m_hiraganas.end(), m_correctHiraganas.begin(), m_correctHiraganas.end());
    Sorvel::EnumerableExtensionMethods::Shuffle(m_hiraganas);
    // Taken from the finished list instead of kButtonCount, since a reading longer than five
    // letters has more buttons.
    const int count = static_cast<int>(m_hiraganas.size());
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, area);
    if (!layout) throw Platform::InvalidOperationException(where + "has no layout of " + std::to_string(count) + " letters");

    // The callback holds its own share of the player, which keeps the player alive for as long as
    // the button keeps the callback.
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* correct = m_correctKanjiWordMaster;
    m_kanjiButton->Setup(kanji, [player, correct] { player->Play(*correct); });
    WriteReadingLine();

    // Button i stands for m_hiraganas[i], so the letters must not be reordered from here on.
    m_characterButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), count,
                                                                                    layout->GetLocalPositions(m_layoutSpacing));
    for (size_t i = 0; i < m_characterButtons.size(); ++i) {
        ClickableCharacterText* button = m_characterButtons[i];
        const int index = static_cast<int>(i);
        // The index is passed, not the letter, because two buttons can carry the same letter and
        // only the one tapped is to be marked. A tap callback cannot await, so the answer runs as
        // a task of its own.
        button->Setup(m_hiraganas[i], [this, index, button] { AnswerAsync(index, button).Forget(); });
    }
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons, true);
    WorkKindTitle::Set(setupData, "KanjiCore4");
    co_return;
}

// Rebuilds the whole line from m_currentIndex. With さくら and one letter placed it gives さ, a
// coloured circle for the next letter and a plain circle; at 3 it gives the full word and no
// circle.
void KanjiCore4Controller::WriteReadingLine() {
    std::string line;
    for (int x = 0; x < static_cast<int>(m_correctHiraganas.size()); ++x) {
        if (x < m_currentIndex) line += m_correctHiraganas[static_cast<size_t>(x)];
        else if (x == m_currentIndex) line += ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kSlot);
        else line += kSlot;
    }
    m_hiraganaWordText->SetText(line);
}

Platform::Task<> KanjiCore4Controller::AnswerAsync(int index, ClickableCharacterText* characterButton) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // The reading is complete: the task is being answered.
    if (m_currentIndex >= static_cast<int>(m_correctHiraganas.size())) co_return;
    const std::string character = m_hiraganas.at(static_cast<size_t>(index));
    // The next letter is judged first, so a reading that repeats a letter (はは) can be finished with
    // the second button of that letter; only a button already placed is a repeat.
    const bool isCorrect = character == m_correctHiraganas.at(static_cast<size_t>(m_currentIndex));
    // Stops a word started with the kanji button, so that it does not sound over the tapped
    // letter. The letter is spoken for right and wrong taps alike.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, character, m_scene);
    // A button already placed whose letter is not the next one costs nothing: it sounds right and
    // hops, but there is no miss and no progress. In さくら this is a second tap on さ while く is due.
    if (!isCorrect && m_markedIndexes.count(index)) {
        SeTypeExtensionMethods::Play(true);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(characterButton);
        co_return;
    }
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_kanjiButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(characterButton, isCorrect);
    if (!isCorrect) {
        // A wrong button is not marked, so tapping it again counts as another miss.
        m_scene->Miss();
        co_return;
    }
    // Played before the increment, while m_currentIndex is still the place of the letter just
    // found; afterwards it would be the next slot.
    m_charTweenerScale->Play(m_currentIndex);
    ++m_currentIndex;
    // Written after the increment, so the new letter appears and the coloured circle moves on by
    // one.
    WriteReadingLine();
    m_markedIndexes.insert(index);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(characterButton);
    SetColorComponentExtensionMethods::MarkAsRed2(characterButton);
    // With letters still to place, the routine ends here, which drops the blocker and lets the
    // next tap in.
    if (m_currentIndex < static_cast<int>(m_correctHiraganas.size())) co_return;

    // The voice length is read when hop is called, not here, where the player has only just been
    // stopped.
    const std::function<Platform::Task<>()> hop = [this] {
        return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_hiraganaWordText.Get(), m_workVoicePlayer->Length());
    };
    // The blocker is a local of this routine, so taps stay blocked while the word is read and the
    // task answered. m_currentIndex stays at the full length, so a later tap ends at the check
    // near the top.
    co_await Kanji::KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, m_workVoicePlayer.get(), *m_correctKanjiWordMaster,
                                                                      m_kanjiButton.Get(), hop);
}

}  // namespace MyProject::KanjiCore::KanjiCore4
