/*
 * Draws a picture question from a mission row and runs the answer to it. Check and Draw both get
 * the usable wrong words from Others, so a row passes the load check by the same rule that later
 * fills its choices. Draw returns the asked row and the shuffled choices as pointers to master
 * rows, and a choice is compared with the asked word by pointer. AnswerAsync then plays the
 * feedback for a tap and reports a miss or an answer to the scene, looking after each wait whether
 * the screen is still there.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWords.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Ref.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiPictureWords {

namespace {

// The wrong words that may stand beside asked, each once.
std::vector<const KanjiWordMaster*> Others(const WorkKanjiMissionMaster& row, const KanjiWordMaster& asked, bool distinctReadings) {
    // Keeps the order of the row's wrong words and drops unknown words, the asked word and
    // repeats. With distinctReadings, 箸 is dropped beside 橋, since both read はし and two choices
    // would look the same.
    std::vector<const KanjiWordMaster*> others;
    for (const std::string& word : row.IncorrectKanjis()) {
        const KanjiWordMaster* other = KanjiWordMasterTable::FindByKanjiWord(word);
        if (!other || other == &asked || std::find(others.begin(), others.end(), other) != others.end()) continue;
        if (distinctReadings && other->HiraganaWord() == asked.HiraganaWord()) continue;
        others.push_back(other);
    }
    return others;
}

const KanjiWordMaster& WordRow(const std::string& word) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
    if (!row) throw Platform::InvalidOperationException("kanji picture words: " + word + " has no row in kanji_word");
    return *row;
}

}  // namespace

int Drawn::AskedIndex() const {
    // Gives choices.size() if the asked word is not among the choices; Draw puts it there exactly
    // once.
    return static_cast<int>(std::find(choices.begin(), choices.end(), asked) - choices.begin());
}

void Check(const Table& table, const std::string& name, int others, bool distinctReadings) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string task = name + ": task " + std::to_string(row.TaskId()) + ": ";
        if (row.KanjiWords().empty()) throw MasterDataException(task + "no word to ask");
        // Both lists are looked up in full first, so the pointers dereferenced in the next loop
        // cannot be null.
        for (const auto* words : {&row.KanjiWords(), &row.IncorrectKanjis()})
            for (const std::string& word : *words)
                if (!KanjiWordMasterTable::FindByKanjiWord(word)) throw MasterDataException(task + "word " + word + " has no kanji_word row");
        // The count is taken for each word that may be asked, as it can differ: with wrong words A
        // and B and two others wanted, asking C leaves two, but asking A leaves only B and fails.
        for (const std::string& word : row.KanjiWords()) {
            const size_t found = Others(row, *KanjiWordMasterTable::FindByKanjiWord(word), distinctReadings).size();
            if (found < static_cast<size_t>(others))
                throw MasterDataException(task + "too few other words beside " + word + ": " + std::to_string(found) + " of " + std::to_string(others));
        }
    }
}

Drawn Draw(const WorkKanjiMissionMaster& row, int others, bool distinctReadings) {
    using namespace Sorvel::EnumerableExtensionMethods;
    if (row.KanjiWords().empty()) throw Platform::InvalidOperationException("kanji picture words: task " + std::to_string(row.TaskId()) + " has no word");
    Drawn drawn;
    drawn.asked = &WordRow(ElementAtRandom(row.KanjiWords()));
    // Fewer elements than asked for would leave a button without a word, so the size is tested
    // before the asked word is added.
    drawn.choices = RandomElements(Others(row, *drawn.asked, distinctReadings), others);
    if (drawn.choices.size() < static_cast<size_t>(others))
        throw Platform::InvalidOperationException("kanji picture words: task " + std::to_string(row.TaskId()) + " has too few wrong words beside " +
                                                  drawn.asked->KanjiWord());
    // Others has left the asked word out, so it is added once: three others make four choices. The
    // shuffle must come after this, or the right answer would stand last every time.
    drawn.choices.push_back(drawn.asked);
    Shuffle(drawn.choices);
    return drawn;
}

Platform::Task<> ShowPictureAsync(SpriteButton& button, const KanjiWordMaster& asked, std::shared_ptr<WorkVoicePlayer> player,
                                  Platform::Component* owner) {
    // The button and the asked row are held by reference across this wait, so the caller must keep
    // both alive until the task completes.
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(asked, owner);
    const KanjiWordMaster* row = &asked;
    button.Setup(asked.KanjiWord(), sprite, [player, row] { player->Play(*row); });
    button.ApplyScale();
    button.RefitBoxCollider2D();
}

// The answer is taken by value, so its copy lives in the coroutine while the caller's may go. It
// holds raw pointers, which is why the owner and the button are watched through Refs. The tap
// block lasts until the routine returns, on the right path until the scene's Answer has finished.
Platform::Task<> AnswerAsync(Answer answer, Platform::Component* button, const KanjiWordMaster* chosen, bool isCorrect) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // The child may leave while the word is read: nothing of the screen is touched after it has gone.
    const Platform::Ref<Platform::Component> alive(answer.owner);
    const Platform::Ref<Platform::Component> pressed(button);
    answer.player->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(answer.picture, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await answer.player->PlayAsync(*chosen);
    // Either may have been destroyed during the wait, and the code below uses both the scene and
    // the button.
    if (!alive || !pressed) co_return;
    // A miss returns without waiting for the voice to end, which lifts the tap block early; the
    // next tap cuts the voice off with its own Stop.
    if (!isCorrect) {
        answer.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    if (answer.markRed) SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    // The earlier wait covered only the start of the voice; this one lasts until the word has been
    // read, so the scene does not move on in the middle of it.
    co_await answer.player->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(answer.owner);
    if (!alive) co_return;
    co_await answer.scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiPictureWords
