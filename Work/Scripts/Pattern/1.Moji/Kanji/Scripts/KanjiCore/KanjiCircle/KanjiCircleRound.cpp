/*
 * Runs one pick-the-kanji round. CreateAsync checks the word, loads its picture and fills the
 * picture button and the word text; the caller then passes a list of choices, such as one from
 * PickChoices, to Wire, which connects the buttons to AnswerAsync. The button callbacks share
 * ownership of the round, while the picture's callback holds the voice player only weakly. The
 * scene, the core, the word row and the widgets are plain pointers that must outlive the round's
 * use of them.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCircle/KanjiCircleRound.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject::Kanji::KanjiCore {

// Leaves the hide index, the picture and the word text unset; CreateAsync fills them in, and
// AnswerAsync uses the last two without a null check, so rounds are to be made through
// CreateAsync.
KanjiCircleRound::KanjiCircleRound(Platform::Component* core, IWorkMixScene* scene, const KanjiWordMaster& kanjiWord, std::string kanji, Look look)
    : m_core(core),
      m_scene(scene),
      m_kanjiWord(&kanjiWord),
      m_kanji(std::move(kanji)),
      m_look(look),
      m_voicePlayer(WorkVoicePlayer::Create(core, scene)) {}

Platform::Task<std::shared_ptr<KanjiCircleRound>> KanjiCircleRound::CreateAsync(const WorkMixPatternSetupData& setupData, Platform::Component* core,
                                                                                SpriteButton* picture, KanjiRubyWordText* word,
                                                                                const KanjiWordMaster& kanjiWord, const std::string& kanji, Look look,
                                                                                const std::string& where) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const KanjiRubyData& hidden = KanjiWordMaze::CheckedPiece(kanjiWord, kanji, where);
    // The kanji to find is taken from the piece itself, and the caller's string is used only when
    // the piece carries none.
    auto round = std::make_shared<KanjiCircleRound>(core, scene, kanjiWord, hidden.Kanji().value_or(kanji), look);
    // The index comes from pointer distance, so hidden has to be a reference into the word's own
    // piece vector and never a copy. For the second piece the address is one element past data(),
    // which gives 1.
    round->m_hideIndex = static_cast<int>(&hidden - kanjiWord.KanjiRubyDatas().data());
    round->m_picture = picture;
    round->m_word = word;

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(kanjiWord, core);
    // The picture's callback holds the player weakly, so a button that outlives the round doesn't
    // keep the player alive; once the player is gone, a tap does nothing.
    std::weak_ptr<WorkVoicePlayer> player = round->m_voicePlayer;
    const KanjiWordMaster* row = &kanjiWord;
    picture->Setup(kanjiWord.KanjiWord(), sprite, [player, row] {
        if (std::shared_ptr<WorkVoicePlayer> p = player.lock()) p->Play(*row);
    });
    picture->ApplyScale();
    // Comes after ApplyScale, because the tap area is fitted to the picture at its final scale.
    if (look.refitsPicture) picture->RefitBoxCollider2D();
    word->Setup(kanjiWord.KanjiRubyDatas(), round->m_hideIndex);
    co_return round;
}

std::vector<std::string> KanjiCircleRound::PickChoices(const std::string& correctKanji, const std::vector<std::string>& incorrectKanjis) {
    // The 3 is the total number of choices, with the right kanji included.
    return Sorvel::EnumerableExtensionMethods::RandomElements2(incorrectKanjis, correctKanji, 3);
}

// The round must already be owned by a shared_ptr, or shared_from_this throws. The choices are
// copied into the callback, so the caller's vector need not last. A button is judged by the text
// at its index: with the right kanji at index 1 of three, only button 1 is right, and if the list
// lacks it no tap can finish the task.
void KanjiCircleRound::Wire(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& choices) {
    ISetupWithButtonExtensionMethods::Setup(buttons, choices,
                                            [round = shared_from_this(), choices](int index, ClickableCharacterText* button) {
                                                return AnswerAsync(round, choices[static_cast<size_t>(index)] == round->m_kanji, button);
                                            });
}

Platform::Task<> KanjiCircleRound::AnswerAsync(std::shared_ptr<KanjiCircleRound> round, bool isCorrect, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Speech is cut before the verdict sound, so the two don't overlap.
    if (round->m_look.stopsWordVoice) round->m_voicePlayer->Stop();
    else IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(round->m_picture, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong tap ends here, which releases the tap block and lets the child try again; the word
    // stays hidden and nothing is read.
    if (!isCorrect) {
        round->m_scene->Miss();
        co_return;
    }
    if (round->m_look.marksButtonRed) SetColorComponentExtensionMethods::MarkAsRed2(button);
    round->m_word->PlayCorrect();
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // From here the steps are awaited one after another: a pause, the word read, its characters
    // hopping, the picture's hop, a pause and the answer. The tap block lasts through all of them,
    // so no second tap can be judged meanwhile and the task is answered once.
    co_await WorkMixConst::DelayCorrectSeconds(round->m_core);
    co_await round->m_voicePlayer->PlayAsync(*round->m_kanjiWord);
    co_await round->m_word->PlayJumpOneShotSequenceAsync(round->m_voicePlayer.get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(round->m_picture);
    co_await WorkMixConst::DelayCorrectSeconds(round->m_core);
    co_await round->m_scene->Answer();
}

}  // namespace MyProject::Kanji::KanjiCore
