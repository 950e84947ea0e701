/*
 * Runs a round in which one button holds the answer to a question about a word. CreateCircleAsync
 * or CreateReadingAsync builds it: both go through CreateAsync for the question's place and the
 * picture, then set the answer and their own word text. The static helpers draw the row's kanji
 * and word, pick the choices and lay out the buttons. Wire then ties the buttons to AnswerAsync,
 * so it must come after creation, when the answer is known. The word row is kept by address and
 * must outlive the round.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"

#include <functional>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::Kanji::KanjiCore {

// Public so that make_shared can reach it, but a round is meant to come from the two creators:
// until they have run, the answer, the picture and the word text are unset. It must be owned by a
// shared_ptr, since Wire calls shared_from_this.
KanjiWordChoiceRound::KanjiWordChoiceRound(Platform::Component* core, IWorkMixScene* scene, const KanjiWordMaster& kanjiWord, Look look)
    : m_core(core), m_scene(scene), m_kanjiWord(&kanjiWord), m_look(look), m_voicePlayer(WorkVoicePlayer::Create(core, scene)) {}

Platform::Task<std::shared_ptr<KanjiWordChoiceRound>> KanjiWordChoiceRound::CreateAsync(const WorkMixPatternSetupData& setupData,
                                                                                        Platform::Component* core, SpriteButton* picture,
                                                                                        const KanjiWordMaster& kanjiWord, const std::string& kanji,
                                                                                        Look look, const std::string& where) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const KanjiRubyData& question = KanjiWordMaze::CheckedPiece(kanjiWord, kanji, where);
    auto round = std::make_shared<KanjiWordChoiceRound>(core, scene, kanjiWord, look);
    // Turns the reference into an index by its distance from the first piece, so the third piece
    // gives 2. This holds only as long as CheckedPiece returns a reference into this same vector
    // and not to a copy.
    round->m_questionIndex = static_cast<int>(&question - kanjiWord.KanjiRubyDatas().data());
    round->m_picture = picture;

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(kanjiWord, core);
    // The picture's tap handler holds the player weakly, so it does not keep the voice alive; a
    // tap after the player has gone does nothing.
    std::weak_ptr<WorkVoicePlayer> player = round->m_voicePlayer;
    const KanjiWordMaster* row = &kanjiWord;
    picture->Setup(kanjiWord.KanjiWord(), sprite, [player, row] {
        if (std::shared_ptr<WorkVoicePlayer> p = player.lock()) p->Play(*row);
    });
    // Scaled first, because the tap area is fitted to the picture at the size it has then.
    picture->ApplyScale();
    if (look.refitsPicture) picture->RefitBoxCollider2D();
    co_return round;
}

Platform::Task<std::shared_ptr<KanjiWordChoiceRound>> KanjiWordChoiceRound::CreateCircleAsync(const WorkMixPatternSetupData& setupData,
                                                                                              Platform::Component* core, SpriteButton* picture,
                                                                                              KanjiRubyWordText* word, const KanjiWordMaster& kanjiWord,
                                                                                              const std::string& kanji, Look look,
                                                                                              const std::string& where) {
    std::shared_ptr<KanjiWordChoiceRound> round = co_await CreateAsync(setupData, core, picture, kanjiWord, kanji, look, where);
    const std::vector<KanjiRubyData>& pieces = kanjiWord.KanjiRubyDatas();
    // The piece's kanji is optional; where it has none, the kanji asked for stands in, so the
    // answer is set either way.
    round->m_answer = pieces[static_cast<size_t>(round->m_questionIndex)].Kanji().value_or(kanji);
    round->m_circleWord = word;
    // The word gets its pieces whole; the index alone tells it which one to hide.
    word->Setup(pieces, round->m_questionIndex);
    co_return round;
}

Platform::Task<std::shared_ptr<KanjiWordChoiceRound>> KanjiWordChoiceRound::CreateReadingAsync(const WorkMixPatternSetupData& setupData,
                                                                                               Platform::Component* core, SpriteButton* picture,
                                                                                               KanjiRubyWordText2* word, const KanjiWordMaster& kanjiWord,
                                                                                               const std::string& kanji, Look look,
                                                                                               const std::string& where) {
    std::shared_ptr<KanjiWordChoiceRound> round = co_await CreateAsync(setupData, core, picture, kanjiWord, kanji, look, where);
    // A copy, because the reading of the asked piece is changed for display. The master row keeps
    // its own, and AnswerAsync puts the word back from there after the right tap.
    std::vector<KanjiRubyData> question = kanjiWord.KanjiRubyDatas();
    KanjiRubyData& red = question[static_cast<size_t>(round->m_questionIndex)];
    // Taken before SetRuby below overwrites it; the other way round the answer would be lost.
    round->m_answer = red.Ruby().value_or("");
    if (round->m_answer.empty()) throw Platform::InvalidOperationException(where + kanjiWord.KanjiWord() + " gives " + kanji + " no reading");
    red.SetRuby("");
    round->m_readingWord = word;
    word->Setup(question, round->m_questionIndex);
    co_return round;
}

// Both lists are tested first, so the draws always have something to draw from. Kanji and word are
// drawn independently; whether the word holds the kanji is not tested here but by CheckedPiece,
// when the round is created.
KanjiWordChoiceRound::RowPick KanjiWordChoiceRound::PickFromRow(const WorkKanjiMissionMaster& master, const std::string& where) {
    if (master.Kanjis().empty()) throw Platform::InvalidOperationException(where + "no kanji");
    if (master.KanjiWords().empty()) throw Platform::InvalidOperationException(where + "no word");
    RowPick pick;
    pick.kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis());
    const std::string drawn = UsedCharacters::UnusedElementAtRandom(master.KanjiWords());
    pick.word = KanjiWordMasterTable::FindByKanjiWord(drawn);
    // The row lists words as text, so a drawn word may have no master row. It is refused here
    // because callers dereference the pointer at once.
    if (!pick.word) throw Platform::InvalidOperationException(where + drawn + " has no row in kanji_word");
    return pick;
}

std::vector<ClickableCharacterText*> KanjiWordChoiceRound::ColouredColumn(ClickableCharacterText* model, int count, float spacing,
                                                                          const std::vector<CommonSpriteColorType>& colorTypes,
                                                                          const std::string& where) {
    // Keeps colorTypes[i] below in range. Three buttons with two colours are refused; two buttons
    // with three colours are fine, and the third colour goes unused.
    if (static_cast<size_t>(count) > colorTypes.size())
        throw Platform::InvalidOperationException(where + std::to_string(count) + " buttons for " + std::to_string(colorTypes.size()) + " colours");
    std::vector<ClickableCharacterText*> buttons =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(model, count, LayoutPositionCalculator::GetPositionsLeftBottom(count, 1, spacing));
    for (size_t i = 0; i < buttons.size(); ++i) SetColorComponentExtensionMethods::SetColor2(buttons[i], colorTypes[i]);
    return buttons;
}

std::vector<std::string> KanjiWordChoiceRound::PickChoices(const std::string& answer, const std::vector<std::string>& pool) {
    // The 3 counts the answer too. With answer A, the pool A, B, C, D gives A and two of B, C and
    // D, while a pool of B alone gives just A and B.
    return Sorvel::EnumerableExtensionMethods::RandomElements2(pool, answer, 3);
}

void KanjiWordChoiceRound::Wire(const std::vector<ClickableCharacterText*>& buttons, const std::vector<std::string>& choices) {
    // The handler owns a share of the round and its own copy of the choices, so both stay valid
    // for as long as the handler is kept, whatever the caller does with its list.
    ISetupWithButtonExtensionMethods::Setup(buttons, choices,
                                            [round = shared_from_this(), choices](int index, ClickableCharacterText* button) {
                                                // Judged by text, not by place: with choices B, A, C
                                                // and answer A, button 1 is right. The index is used
                                                // unchecked, so there must be a choice for every
                                                // button.
                                                return AnswerAsync(round, choices[static_cast<size_t>(index)] == round->m_answer, button);
                                            });
}

Platform::Task<> KanjiWordChoiceRound::AnswerAsync(std::shared_ptr<KanjiWordChoiceRound> round, bool isCorrect, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    if (round->m_look.stopsWordVoice) round->m_voicePlayer->Stop();
    else IWorkMixSceneExtensionMethods::StopSpeechTitleText(*round->m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(round->m_picture, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Only the reading word moves with the verdict. The circle word has its own PlayCorrect
    // further down and does nothing on a wrong tap.
    if (round->m_readingWord) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(round->m_readingWord, isCorrect);
    if (!isCorrect) {
        // Returning here drops the tap block with no wait, so the child can try again at once, and
        // each further wrong tap is one more miss.
        round->m_scene->Miss();
        co_return;
    }
    if (round->m_look.marksButtonRed) SetColorComponentExtensionMethods::MarkAsRed2(button);
    // Each creator sets exactly one of the two words, which is why the else branch needs no test.
    // The master row's pieces still have the reading, so setting them again shows it.
    if (round->m_circleWord) round->m_circleWord->PlayCorrect();
    else round->m_readingWord->SetText(round->m_kanjiWord->KanjiRubyDatas());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    WorkVoicePlayer* player = round->m_voicePlayer.get();
    // Held by this routine, not by the hop: the round must not outlive the screen.
    KanjiWordChoiceRound* self = round.get();
    // Hands on the word's task instead of awaiting it; ReadWordAndAnswerAsync does the waiting.
    // The bare pointers stay valid because this routine holds the round until that call is over.
    const std::function<Platform::Task<>()> hop = [self, player] {
        if (self->m_circleWord) return self->m_circleWord->PlayJumpOneShotSequenceAsync(player);
        return self->m_readingWord->PlayJumpOneShotSequenceAsync(player);
    };
    // The tap block is held until the scene has been answered, so no second tap can be judged
    // during the delays or the reading. Leaving out waitsFirst means one correct delay passes
    // before the word is read.
    co_await KanjiWordAnswer::ReadWordAndAnswerAsync(round->m_core, round->m_scene, player, *round->m_kanjiWord, round->m_picture, hop);
}

}  // namespace MyProject::Kanji::KanjiCore
