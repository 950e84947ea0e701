/*
 * Sets up a tracing task for one kanji piece of a money's name and plays the answer once the trace
 * is done. SetupAsync draws the money and the hidden place, fills the picture and the word, then
 * gives the trace field the same piece that the word hides. The field's callback starts
 * AnswerAsync, which relies on the scene, voice player and voice file that SetupAsync stored in
 * members beforehand.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin1/KanjiMoneyCoin1Controller.h"

#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/Common/KanjiMoneyTask.h"

namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin1 {

PLATFORM_REGISTER_COMPONENT(KanjiMoneyCoin1Controller, KanjiMoneyCoin1Controller);

Platform::Task<> KanjiMoneyCoin1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMoneyCoin1Master& row = KanjiMoneyTask::TaskRow(setupData);
    const MoneyMaster& money = KanjiMoneyTask::AskedMoney(row);
    // Stored now because AnswerAsync runs later from the trace callback and has no access to the
    // money drawn here.
    m_kanjiVoice.file = money.KanjiVoiceFileName();
    // No places listed: the first piece.
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.HideIndexes());
    // The word display and the trace field both take their piece from this list by hideIndex, so
    // the circle and the traced kanji match.
    const std::vector<KanjiRubyData>& pieces = money.KanjiRubyDatas();

    SpriteButton* button = m_spriteButton.Get();
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    // A tap only hops and reads the name; it has no part in the answer. The player is captured as
    // a shared pointer, so the handler keeps it alive, while the money is captured by reference
    // and must outlive the button.
    button->Setup(money.KanjiName(), m_moneySpriteSetting.SharedSprite(money.GetMoneyType()), [button, player, &money] {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
        player->Play(money.KanjiVoiceFileName());
    });
    button->RefitBoxCollider2D();
    m_kanjiRubyWordText->Setup(pieces, hideIndex);
    // Only a note is rescaled; a coin keeps the scale the button already has.
    if (money.IsBill()) SetLocalScaleComponentExtensionMethods::SetLocalScale2(button, m_billScale);

    // The callback cannot wait for a task, so the answer routine is started and left to run by
    // itself.
    std::function<void()> onTraced = [this] { AnswerAsync().Forget(); };
    // The checked access throws for a place outside the name: with two pieces, only 0 and 1 pass.
    // A negative place turns into a huge index and throws too.
    const std::string character = pieces.at(static_cast<size_t>(hideIndex)).Kanji().value_or("");
    co_await m_traceComponent->SetupAsync(character, false, *m_scene, std::move(onTraced));
    setupData.SetRowTitle({});
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_kanjiRubyWordText->DefaultTexts(), true);
}

// Not a coroutine itself: it hands back the shared routine's task, so the whole answer sequence
// runs there.
Platform::Task<> KanjiMoneyCoin1Controller::AnswerAsync() {
    return PlayTracedWordAnswerAsync(*this, *m_scene, *m_workVoicePlayer, m_kanjiVoice, *m_kanjiRubyWordText, m_spriteButton.Get());
}

}  // namespace MyProject::Kanji::KanjiMoneyCoin::KanjiMoneyCoin1
