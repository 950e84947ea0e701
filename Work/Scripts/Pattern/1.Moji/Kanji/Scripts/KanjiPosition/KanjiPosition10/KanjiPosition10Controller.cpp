/*
 * Asks for the right spelling of a word beside a group of animals that speak their places when
 * tapped. SetupAsync draws a word and a wrong kanji from the task row, builds the misspelt text,
 * shuffles the two and remembers where the right one landed. The choice buttons follow that
 * shuffled order, so AnswerAsync needs only the tapped index to judge. The animals do not affect
 * the verdict; the asked one is named in the title and moves when the answer is right. Setup must
 * have finished before a choice can be tapped, as the answer reads the state it leaves in the
 * members.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition10/KanjiPosition10Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition10 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition10Controller, KanjiPosition10Controller);

namespace {

// Replaces every occurrence from left to right and resumes after the inserted text, so a
// replacement that contains the searched text is not replaced again: "aba" with "a" to "aa" gives
// "aabaa" and ends.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop would go on inserting without
    // end.
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Collected afresh from the serialized references, in the order of m_spriteButtons, which is also
// the order of the places.
std::vector<SpriteButton*> KanjiPosition10Controller::Animals() const {
    std::vector<SpriteButton*> animals;
    for (const auto& button : m_spriteButtons) animals.push_back(button.Get());
    return animals;
}

Platform::Task<> KanjiPosition10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // Stops before the player is created, as both the player and the later answer need the scene.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
    const std::string where = "kanji position 10: task " + std::to_string(row.TaskId()) + ": ";
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    const std::string wordText = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.KanjiWords());
    const std::string wrongKanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectKanjis());
    m_correctWord = KanjiWordMasterTable::FindByKanjiWord(wordText);
    if (!m_correctWord) throw Platform::InvalidOperationException(where + wordText + " has no row in kanji_word");
    // The wrong choice differs only in the drawn kanji: word "AB", kanji "A" and wrong kanji "C"
    // give "CB". The text stays the same if the word lacks the kanji or both kanji are equal,
    // which the next check rejects.
    const std::string wrongText = ReplaceAll(wordText, kanji, wrongKanji);
    // Two buttons of the same text would leave the child no choice.
    if (wrongText == wordText) throw Platform::InvalidOperationException(where + wrongKanji + " for " + kanji + " leaves " + wordText + " as it was");
    m_choiceTexts = {wordText, wrongText};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choiceTexts);
    // Looked up after the shuffle, since that decides the position: {wrong, right} gives 1. The
    // search always finds the word, as shuffling only reorders, and finds just one match because
    // the two texts differ.
    m_correctIndex = static_cast<int>(std::find(m_choiceTexts.begin(), m_choiceTexts.end(), wordText) - m_choiceTexts.begin());

    // Integer division picks the middle: three places give 3 / 2 = 1, the second one, and four
    // would give 2, the third.
    const std::vector<std::string>& placeWords = setupData.Row().Strings("places");
    // The middle of the places is asked.
    m_askedIndex = placeWords.size() / 2;
    const std::vector<const KanjiWordMaster*> places = KanjiPositionAnimals::PositionWords(placeWords);
    // The number of animals comes from m_spriteButtons, not from the places, so the row needs a
    // place word for each button or the shared setup throws.
    const std::vector<const CommonSpriteMaster*> animals = co_await KanjiPositionAnimals::SetupAsync(this, Animals(), places, m_workVoicePlayer);

    m_choices = CloneExtensionMethods::Clone(m_kanjiButtonSource.Get(), static_cast<int>(m_choiceTexts.size()), m_textButtonLayoutSpacing);
    // Each callback keeps its own copy of i, the position in the shuffled texts that
    // m_correctIndex also refers to.
    for (size_t i = 0; i < m_choices.size(); ++i) m_choices[i]->Setup(m_choiceTexts[i], [this, i] { AnswerAsync(i).Forget(); });
    KanjiPositionAnimals::SetTitle(setupData, *animals.at(m_askedIndex));
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_choices, true);
}

Platform::Task<> KanjiPosition10Controller::AnswerAsync(size_t index) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const bool isCorrect = static_cast<int>(index) == m_correctIndex;
    ClickableCharacterText* chosen = m_choices.at(index);
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(chosen, isCorrect);
    // Unlike KanjiPositionChoice, a wrong tap speaks no word; it counts the miss at once, and
    // returning releases the tap block so the child can try again.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(Animals());
        m_scene->Miss();
        co_return;
    }
    // The same index chose the animal named in the title, so the one that moves is the one asked
    // about.
    SpriteButton* asked = m_spriteButtons.at(m_askedIndex).Get();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(asked);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(chosen);
    SetColorComponentExtensionMethods::SetColor2All(chosen, CommonSpriteColorType::RED);
    // Leaves a pause between the verdict sound and the spoken word.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(*m_correctWord);
    // The length is read only after the correct word has been given to the player, so the hop is
    // timed by that word and not by an earlier voice.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(chosen, m_workVoicePlayer->Length());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(asked);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes last, after the word, the hop and a further pause; the tap block is held until this
    // wait ends, so no second tap can answer in between.
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition10
