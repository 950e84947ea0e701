/*
 * Runs a screen that marks a weekday on a calendar strip and shows a word with one piece hidden,
 * which the child then traces. Setup draws the day, its word and the hidden piece from the task
 * row, then prepares the cursor, the word text and the tracing component in turn. Finishing the
 * trace starts the answer routine, which relies on the scene, voice player and word that setup
 * stored.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek1/KanjiDayOfWeek1Controller.h"

#include <functional>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek1 {

PLATFORM_REGISTER_COMPONENT(KanjiDayOfWeek1Controller, KanjiDayOfWeek1Controller);

Platform::Task<> KanjiDayOfWeek1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The check passed along ensures that words and days are equal in number and that there is an
    // index to hide, which the draws below depend on.
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &KanjiDayOfWeekRows::CheckDaysWithWords);

    // One index for the day and its word, so the marked day is the word's day.
    const size_t index = static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(row.Kanjis().size())));
    const std::string& day = row.Kanjis()[index];
    const std::string& kanjiWord = row.KanjiWords()[index];
    // Drawn apart from the day, as the hide indexes belong to the whole task and not to one word.
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.HideIndexes());
    m_kanjiWordMaster = KanjiWordMasterTable::FindByKanjiWord(kanjiWord);
    // The row check does not look the words up, so a word without a row is refused here, before it
    // is dereferenced.
    if (!m_kanjiWordMaster) throw Platform::InvalidOperationException("KanjiDayOfWeek1: " + kanjiWord + " has no row in kanji_word");
    const std::vector<KanjiRubyData>& pieces = m_kanjiWordMaster->KanjiRubyDatas();

    m_calendarCursor->Setup(KanjiDayOfWeekUtils::KanjiToDayOfWeek(day));
    m_kanjiRubyWordText->Setup(pieces, hideIndex);
    // at() throws for an index outside this word's pieces, where operator[] would read past the
    // list.
    const std::string hidden = pieces.at(static_cast<size_t>(hideIndex)).Kanji().value_or("");
    // The callback returns nothing and cannot wait, so the answer task is started and left to run.
    // It captures this, so the controller must outlive the callback.
    std::function<void()> onTraced = [this] { AnswerAsync().Forget(); };
    co_await m_traceComponent->SetupAsync(hidden, false, *m_scene, std::move(onTraced));
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_kanjiRubyWordText->DefaultTexts(), true);
    setupData.SetRowTitle({});
}

// Not a coroutine itself: it hands back the shared routine's task. The members are dereferenced at
// the call, so setup must have stored them by then.
Platform::Task<> KanjiDayOfWeek1Controller::AnswerAsync() {
    return PlayTracedWordAnswerAsync(*this, *m_scene, *m_workVoicePlayer, *m_kanjiWordMaster, *m_kanjiRubyWordText, m_calendar->GetComponent<TweenSpriteCorrect>());
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek1
