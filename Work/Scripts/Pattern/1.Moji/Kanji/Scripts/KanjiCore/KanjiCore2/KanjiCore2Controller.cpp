/*
 * Prepares one tracing task from a kanji and a word, then leaves the ending to a shared answer
 * routine. SetupAsync finds the word's row, locates the piece to hide, loads the picture and fills
 * the picture button, the word text and the trace field. The scene, the voice player and the row
 * go into members before that, because the callback given to the trace field starts AnswerAsync,
 * which dereferences all three.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore2/KanjiCore2Controller.h"

#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore2 {

PLATFORM_REGISTER_COMPONENT(KanjiCore2Controller, KanjiCore2Controller);

namespace {

// A wide picture of 200 pixels per unit is drawn at three quarters, so the word and the field fit.
constexpr float kSpriteScaleRate = 0.75f;

}  // namespace

Platform::Task<> KanjiCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string kanji, std::string kanjiWord) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const std::string where = "kanji core 2: ";
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
    if (!word) throw Platform::InvalidOperationException(where + kanjiWord + " has no row in kanji_word");
    m_kanjiWordMaster = word;
    const KanjiRubyData& hidden = KanjiWordMaze::CheckedPiece(*word, kanji, where);
    const std::vector<KanjiRubyData>& pieces = word->KanjiRubyDatas();
    // The index is the distance from the first piece, so CheckedPiece has to return a reference
    // into this same vector and not a copy. For three pieces with the middle one hidden it is 1.
    const int hideIndex = static_cast<int>(&hidden - pieces.data());

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*word, this);
    SpriteButton* button = m_spriteButton.Get();
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    // The closure shares ownership of the player but holds the row and the button as raw pointers,
    // so both must outlive the last tap.
    button->Setup(word->KanjiWord(), sprite, [button, player, word] {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
        player->Play(*word);
    });
    button->ApplyScale(kSpriteScaleRate);
    button->RefitBoxCollider2D();

    m_kanjiRubyWordText->Setup(pieces, hideIndex);
    // The callback cannot await, so the answer runs detached, and the controller must still exist
    // when tracing ends.
    std::function<void()> onTraced = [this] { AnswerAsync().Forget(); };
    Platform::Task<> trace = m_traceComponent->SetupAsync(hidden.Kanji().value_or(""), false, *m_scene, std::move(onTraced));
    co_await trace;
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_kanjiRubyWordText->DefaultTexts(), true);
}

// This is a plain function that passes on the task it gets. The routine receives references to
// members, which must stay valid until that task ends.
Platform::Task<> KanjiCore2Controller::AnswerAsync() {
    return PlayTracedWordAnswerAsync(*this, *m_scene, *m_workVoicePlayer, *m_kanjiWordMaster, *m_kanjiRubyWordText, m_spriteButton.Get());
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore2
