/*
 * Prepares a screen of words that share one handwritten kanji, and plays the feedback once the
 * canvas accepts the writing. Setup first resolves and checks the words, then loads pictures and
 * canvas patterns, and only then fills in buttons and texts. Words, places, hide indexes and
 * sprites are parallel lists, tied together by position. The canvas's answer callback shares
 * ownership of the round, so the round lives at least as long as that callback.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWrite/KanjiWriteRound.h"

#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject::Kanji::KanjiCore {

// A coroutine that takes its inputs by value, as they are used again after it has waited; the
// core, the canvas, the sample text and the components in places are only referred to and must
// outlive it.
Platform::Task<std::shared_ptr<KanjiWriteRound>> KanjiWriteRound::SetupAsync(Platform::Component* core, WorkMixPatternSetupData setupData,
                                                                            Setting setting, std::vector<Place> places,
                                                                            DrawCharacterComponent& canvas, Platform::TextMesh* sampleText,
                                                                            std::string kanji, std::vector<std::string> kanjiWords,
                                                                            std::vector<std::string> sampleKanjis,
                                                                            std::vector<std::string> incorrectKanjis) {
    const std::string where = setting.coreName + ": ";
    // The loops below index the words and their hide indexes by place, so a differing count must
    // stop here.
    if (kanjiWords.size() != places.size())
        throw Platform::ArgumentException(where + std::to_string(kanjiWords.size()) + " words for " + std::to_string(places.size()) + " pictures");
    auto round = std::make_shared<KanjiWriteRound>();
    round->m_core = core;
    round->m_places = std::move(places);
    round->m_kanji = std::move(kanji);
    round->m_workVoicePlayer = WorkVoicePlayer::Create(core, setupData.WorkMixScene());
    std::vector<int> hideIndexes;
    for (const std::string& kanjiWord : kanjiWords) {
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
        if (!word) throw Platform::InvalidOperationException(where + kanjiWord + " has no row in kanji_word");
        const KanjiRubyData& hidden = KanjiWordMaze::CheckedPiece(*word, round->m_kanji, where);
        // The hidden piece is a reference into the word's own list, so its distance from the first
        // element is its index: the second piece gives 1. A reference to a copy would make this
        // subtraction meaningless.
        hideIndexes.push_back(static_cast<int>(&hidden - word->KanjiRubyDatas().data()));
        round->m_words.push_back(word);
    }

    // The picture loads while the canvas reads its patterns.
    auto pictures = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(round->m_words), core);
    std::vector<std::string> candidates{round->m_kanji};
    candidates.insert(candidates.end(), incorrectKanjis.begin(), incorrectKanjis.end());
    // The lambda copies the shared pointer, so the round is still there when the canvas calls
    // back, even if the caller has dropped it.
    Platform::Task<> patterns =
        canvas.SetupAsync(setupData, round->m_kanji, std::move(candidates), [round] { return AnswerAsync(round); }, true, false);
    // Sprites are matched to words by index below, in the order of m_words.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await pictures;
    co_await patterns;

    std::vector<SpriteButton*> buttons;
    // Collected before any handler is made, as each handler copies the complete list in order to
    // reach the other pictures' labels.
    for (const Place& place : round->m_places) buttons.push_back(place.button);
    std::vector<const Platform::Component*> texts;
    for (size_t i = 0; i < round->m_places.size(); ++i) {
        SpriteButton* button = round->m_places[i].button;
        const KanjiWordMaster* word = round->m_words[i];
        std::shared_ptr<WorkVoicePlayer> player = round->m_workVoicePlayer;
        // Captures copies and not the round; the word stays a plain pointer to its master row,
        // which must outlive the button's handler.
        button->Setup(word->KanjiWord(), sprites[i], [button, buttons, player, word, isPopLabel = setting.isPopLabel] {
            if (isPopLabel) TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, buttons);
            player->Play(*word);
        });
        button->ApplyScale(setting.spriteScaleRate);
        // Comes after the sprite and the scale are set, so that the tap area is fitted to the
        // picture as it is shown.
        button->RefitBoxCollider2D();
        KanjiRubyWordText* text = round->m_places[i].word;
        // Hides the piece found above; the texts are gathered afterwards for the entrance tween
        // over all words.
        text->Setup(word->KanjiRubyDatas(), hideIndexes[i]);
        for (Platform::TextMesh* shown : text->DefaultTexts()) texts.push_back(shown);
    }
    // A screen may have no sample line, in which case the samples are not used.
    if (sampleText) sampleText->SetText(Sorvel::StringExtensionMethods::ConcatWith(sampleKanjis));
    round->m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(texts, true);
    WorkKindTitle::Set(setupData, setting.coreKind);
    co_return round;
}

// Takes the shared pointer by value, which keeps the round and its player alive across every wait
// below.
Platform::Task<> KanjiWriteRound::AnswerAsync(std::shared_ptr<KanjiWriteRound> round) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    WorkVoicePlayer& player = *round->m_workVoicePlayer;
    // Ends a word still being read from a picture tap, so that it does not sound over the
    // feedback.
    player.Stop();
    // Pictures and words all start together without being waited for; only the readings that
    // follow go one by one.
    for (const Place& place : round->m_places) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(place.button);
    for (const Place& place : round->m_places) place.word->PlayCorrect();
    // With two words: wait, read word 0, hop its characters, play picture 0, then the same for
    // word 1.
    for (size_t i = 0; i < round->m_places.size(); ++i) {
        co_await WorkMixConst::DelayCorrectSeconds(round->m_core);
        co_await player.PlayAsync(*round->m_words[i]);
        co_await round->m_places[i].word->PlayJumpOneShotSequenceAsync(&player);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(round->m_places[i].button);
    }
    // The last picture's tween is not awaited, so this pause gives it time before the tap block is
    // released.
    co_await WorkMixConst::DelayCorrectSeconds(round->m_core);
}

}  // namespace MyProject::Kanji::KanjiCore
