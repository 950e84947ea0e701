/*
 * Runs a screen where the child picks the right form of a word from two buttons, the other showing
 * a wrong form. SetupAsync checks and shuffles the forms, creates the pick, and then sets up the
 * picture and the buttons; a button's tap goes to AnswerAsync, which judges it by index. The
 * button handlers hold the pick weakly, so the caller must keep the returned pointer for as long
 * as taps should count. The screen's settings decide whether the hiragana reading takes part and
 * whether the word is read at once.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"

#include <algorithm>
#include <functional>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"

namespace MyProject::Kanji::KanjiCore {

KanjiWordPick::KanjiWordPick(Screen screen, IWorkMixScene* scene, const KanjiWordMaster& kanjiWordMaster, std::vector<std::string> words)
    : m_screen(screen),
      m_scene(scene),
      m_kanjiWordMaster(&kanjiWordMaster),
      m_voicePlayer(WorkVoicePlayer::Create(screen.core, scene)),
      m_words(std::move(words)) {
    // Searches the member, as the parameter has been moved from by now. With the wrong form first
    // and the right one second this gives 1. The word must be in the list: otherwise the index
    // equals the list's size and no button would be right.
    m_correctIndex = static_cast<int>(std::find(m_words.begin(), m_words.end(), kanjiWordMaster.KanjiWord()) - m_words.begin());
}

Platform::Task<std::shared_ptr<KanjiWordPick>> KanjiWordPick::SetupAsync(const WorkMixPatternSetupData& setupData, Screen screen,
                                                                         const KanjiWordMaster& kanjiWordMaster, std::string incorrectKanjiWord,
                                                                         std::string coreName) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const std::string& word = kanjiWordMaster.KanjiWord();
    // The two forms must differ. If they were the same, the search for the right index would stop
    // at the first, and a tap on the second, looking just like it, would count as a miss.
    if (incorrectKanjiWord.empty() || incorrectKanjiWord == word)
        throw Platform::InvalidOperationException(coreName + ": " + word + " has no wrong form beside it (" + incorrectKanjiWord + ")");
    std::vector<std::string> words{word, incorrectKanjiWord};
    // Shuffled before the pick is made, because the constructor fixes the right index from the
    // order it is given.
    Sorvel::EnumerableExtensionMethods::Shuffle(words);
    auto pick = std::make_shared<KanjiWordPick>(screen, scene, kanjiWordMaster, std::move(words));

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(kanjiWordMaster, screen.core);
    // The picture's handler takes a share of the player, unlike the button handlers with their
    // weak hold on the pick, so the picture can still read the word when the pick has gone.
    std::shared_ptr<WorkVoicePlayer> player = pick->m_voicePlayer;
    const KanjiWordMaster* row = &kanjiWordMaster;
    Platform::TextMesh* reading = screen.reading;
    // The reading is optional. With one, a tap on the picture makes its characters jump along with
    // the word's voice; without one, the tap just plays the voice.
    if (reading) {
        reading->SetText(kanjiWordMaster.HiraganaWord());
        screen.picture->Setup(word, sprite, [player, row, reading] {
            CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(reading, player.get(), *row).Forget();
        });
    } else {
        screen.picture->Setup(word, sprite, [player, row] { player->Play(*row); });
    }
    screen.picture->ApplyScale();
    if (screen.refitPicture) screen.picture->RefitBoxCollider2D();

    // Two copies for the two forms; button i shows m_words[i], so a button's index can be compared
    // directly with the right one.
    pick->m_buttons = CloneExtensionMethods::Clone(screen.buttonSource, 2, screen.column, screen.spacing);
    std::weak_ptr<KanjiWordPick> weak = pick;
    for (size_t i = 0; i < pick->m_buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        pick->m_buttons[i]->Setup(pick->m_words[i], [weak, index] {
            // Nobody awaits a tap's routine, so it is let go with Forget. The locked pointer is
            // passed by value, which keeps the pick alive until the routine ends.
            if (std::shared_ptr<KanjiWordPick> held = weak.lock()) AnswerAsync(held, index).Forget();
        });
    }
    pick->m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(pick->m_buttons, true);
    co_return pick;
}

Platform::Task<> KanjiWordPick::AnswerAsync(std::shared_ptr<KanjiWordPick> pick, int index) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    pick->m_voicePlayer->Stop();
    const bool isCorrect = index == pick->m_correctIndex;
    ClickableCharacterText* button = pick->m_buttons.at(static_cast<size_t>(index));
    SeTypeExtensionMethods::Play(isCorrect);
    const bool atOnce = pick->m_screen.readsAtOnce;
    Platform::TextMesh* reading = pick->m_screen.reading;
    // Skipped only for a right tap on a screen that reads at once: there the characters begin to
    // jump without a delay, and hops of the picture and button would run into them. A wrong tap
    // always shakes both.
    if (!isCorrect || !atOnce) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pick->m_screen.picture, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    }
    // The reading only shakes here; on a right tap it jumps with the voice instead.
    if (reading && !isCorrect) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(reading);
    if (!isCorrect) {
        pick->m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    if (atOnce) {
        // A wrong tap gives up its block without waiting for its shakes, so they may still be
        // running when the right tap comes. They are stopped on the picture, the reading and both
        // buttons before the jumps begin.
        TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(pick->m_screen.picture);
        if (reading) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(reading);
        TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(pick->m_buttons);
        SetColorComponentExtensionMethods::MarkAsRed2(button);
    } else {
        SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    }
    WorkVoicePlayer* player = pick->m_voicePlayer.get();
    // Called after the voice has started, so Length() is that of this reading. Only the button's
    // jump is awaited; the reading's runs beside it, given the same length.
    const std::function<Platform::Task<>()> hop = [button, player, reading] {
        // The reading jumps alongside the chosen word, over the same voice.
        if (reading) CharTweenerJumpExtensionMethods::PlayCharTweenerJump(reading, player->Length());
        return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(button, player->Length());
    };
    // Reading at once drops only the delay before the voice: readsAtOnce true passes waitsFirst as
    // false. The delay between the picture's hop and the answer stays in both cases.
    co_await KanjiWordAnswer::ReadWordAndAnswerAsync(pick->m_screen.core, pick->m_scene, player, *pick->m_kanjiWordMaster, pick->m_screen.picture,
                                                     hop, !atOnce);
}

}  // namespace MyProject::Kanji::KanjiCore
