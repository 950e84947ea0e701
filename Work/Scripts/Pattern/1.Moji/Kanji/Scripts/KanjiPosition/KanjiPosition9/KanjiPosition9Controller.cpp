/*
 * Runs a tracing task with a row of animals and a word that has one kanji hidden. SetupAsync makes
 * two independent picks, the kanji with its word and the middle place, then fills in the animals,
 * the word text and the trace component. The trace callback starts AnswerAsync, which reveals the
 * kanji, reads the word and answers the scene. The asked index and the correct word are kept in
 * members for that second half.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition9/KanjiPosition9Controller.h"

#include <functional>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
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
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionAnimals.h"

namespace MyProject::Kanji::KanjiPosition::KanjiPosition9 {

PLATFORM_REGISTER_COMPONENT(KanjiPosition9Controller, KanjiPosition9Controller);

Platform::Task<> KanjiPosition9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData);
    // The prefix names the task in the errors raised below, including those of CheckedPiece.
    const std::string where = "kanji position 9: task " + std::to_string(row.TaskId()) + ": ";
    // The kanji and the word are drawn apart: every word of a row holds every kanji of it.
    const std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    const std::string wordText = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.KanjiWords());
    m_correctWord = KanjiWordMasterTable::FindByKanjiWord(wordText);
    // The word text comes from the task row and its pieces from the kanji_word table, so a word
    // missing there can be neither shown nor read.
    if (!m_correctWord) throw Platform::InvalidOperationException(where + wordText + " has no row in kanji_word");
    const KanjiRubyData& hidden = KanjiWordMaze::CheckedPiece(*m_correctWord, kanji, where);
    // The index is found by pointer subtraction, which holds only because CheckedPiece returns a
    // reference to an element inside the word's own KanjiRubyDatas, not to a copy. If the kanji
    // sits in the second piece, the result is 1.
    const int hideIndex = static_cast<int>(&hidden - m_correctWord->KanjiRubyDatas().data());

    const std::vector<std::string>& placeWords = setupData.Row().Strings("places");
    // The middle of the places is asked.
    m_askedIndex = placeWords.size() / 2;
    // Buttons and place words are matched by position, and m_askedIndex is used on both the
    // returned animals and m_spriteButtons. With three places it is 1, so the serialized buttons
    // have to run left to right like the row's places.
    std::vector<SpriteButton*> buttons;
    for (const auto& button : m_spriteButtons) buttons.push_back(button.Get());
    const std::vector<const CommonSpriteMaster*> animals =
        co_await KanjiPositionAnimals::SetupAsync(this, buttons, KanjiPositionAnimals::PositionWords(placeWords), m_workVoicePlayer);

    // The piece hidden in the word and the kanji given to the trace component both come from
    // hidden, so the child traces exactly what is missing.
    m_kanjiRubyWordText->Setup(m_correctWord->KanjiRubyDatas(), hideIndex);
    // Fire and forget, as the callback cannot await. By now the player, the correct word and the
    // asked index that AnswerAsync uses are all set.
    std::function<void()> onTraced = [this] { AnswerAsync().Forget(); };
    Platform::Task<> trace = m_traceComponent->SetupAsync(hidden.Kanji().value_or(""), false, *m_scene, std::move(onTraced));
    co_await trace;
    m_askedAnimal = animals.at(m_askedIndex);
    KanjiPositionAnimals::SetTitle(setupData, *m_askedAnimal);
    // The entry animation runs over the word's texts; the animals take no part in it.
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_kanjiRubyWordText->DefaultTexts(), true);
}

// Feedback comes in two rounds: sound, animal hop and revealed kanji at once, then, after a pause,
// the word read aloud with its characters hopping and a second animal hop. The scene is answered
// only after a last pause.
Platform::Task<> KanjiPosition9Controller::AnswerAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    SpriteButton* asked = m_spriteButtons.at(m_askedIndex).Get();
    // Cuts off an animal's voice that may still be sounding, so it does not run into the word.
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(asked);
    m_kanjiRubyWordText->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workVoicePlayer->PlayAsync(*m_correctWord);
    // Starts after PlayAsync has been awaited and is given the player as a raw pointer;
    // m_workVoicePlayer keeps the player alive meanwhile.
    co_await m_kanjiRubyWordText->PlayJumpOneShotSequenceAsync(m_workVoicePlayer.get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(asked);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiPosition::KanjiPosition9
