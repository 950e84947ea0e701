/*
 * Shows a weekday word without readings and asks for the reading of its first kanji on two
 * buttons. SetupAsync derives everything from one word row: the day to mark, the right reading,
 * the pieces shown now and the pieces revealed later. Only the shuffled position of the right
 * reading is kept, in m_correctIndex, and AnswerAsync compares the tapped index with it. A right
 * tap swaps in m_revealPieces before the word hops and is read.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek5/KanjiDayOfWeek5Controller.h"

#include <algorithm>
#include <functional>
#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek5 {

PLATFORM_REGISTER_COMPONENT(KanjiDayOfWeek5Controller, KanjiDayOfWeek5Controller);

Platform::Task<> KanjiDayOfWeek5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    // Exactly two readings are built below and button i takes readings[i], so more buttons would
    // index past the readings and fewer could drop the right one.
    if (m_rubyButtons.size() != 2) throw Platform::InvalidOperationException("KanjiDayOfWeek5: two reading buttons are needed");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &KanjiDayOfWeekRows::CheckWrongReadings);

    const std::string word = UsedCharacters::UnusedElementAtRandom(row.KanjiWords());
    // The row pointer is kept as a member because AnswerAsync reads the word aloud from this same
    // row.
    m_kanjiWordMaster = KanjiWordMasterTable::FindByKanjiWord(word);
    if (!m_kanjiWordMaster) throw Platform::InvalidOperationException("KanjiDayOfWeek5: " + word + " has no row in kanji_word");
    const std::vector<KanjiRubyData>& pieces = m_kanjiWordMaster->KanjiRubyDatas();
    // The question is the word's first kanji, so always its first piece.
    const std::string question = pieces.front().Kanji().value_or("");
    // Has to agree with the use of front() for the question and the right reading: this index
    // decides which piece is marked in the word and which one keeps its reading in the reveal.
    const int questionIndex = 0;
    const std::string correct = pieces.front().Ruby().value_or("");
    // The wrong reading is drawn with the right one excluded, so the two buttons differ and just
    // one of them is right.
    std::vector<std::string> readings{correct, ElementAtRandomWithout(row.IncorrectKanjis(), correct)};
    Shuffle(readings);
    // Has to come after the shuffle, since the right reading starts at 0: if にち and げつ end up as
    // げつ, にち, the index for にち is 1.
    m_correctIndex = static_cast<int>(std::find(readings.begin(), readings.end(), correct) - readings.begin());

    // Two edited copies are made and the master row stays untouched. For 日(にち) 曜(よう) 日(び), the
    // shown copy loses all three readings, while the reveal copy keeps にち over the first piece and
    // loses よう and び.
    m_revealPieces = pieces;
    std::vector<KanjiRubyData> shown = pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        shown[i].SetRuby("");
        if (static_cast<int>(i) != questionIndex) m_revealPieces[i].SetRuby("");
    }

    m_calendarCursor->Setup(KanjiDayOfWeekUtils::KanjiToDayOfWeek(question));
    m_kanjiRubyWordText->Setup(shown, questionIndex);
    std::vector<ClickableCharacterText*> buttons;
    // The captured i is the button's place in the shuffled readings, the same numbering
    // m_correctIndex uses. The pointers are also collected in a plain list for the entrance tween.
    for (size_t i = 0; i < m_rubyButtons.size(); ++i) {
        ClickableCharacterText* button = m_rubyButtons[i].Get();
        button->Setup(readings[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
        buttons.push_back(button);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> KanjiDayOfWeek5Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    m_workVoicePlayer->Stop();
    const bool isCorrect = index == m_correctIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The word gets the same right or wrong effect as the tapped button.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_kanjiRubyWordText.Get(), isCorrect);
    // On a miss the readings stay hidden and the blocker is released on return, so the question
    // can be tried again.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // The reading is written in before the hop is started, so it is already visible while the word
    // jumps and is read.
    m_kanjiRubyWordText->SetText(m_revealPieces);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    // Passed as a function so that the reading routine decides when the hop begins. Awaiting that
    // routine keeps taps blocked until the task has been answered.
    const std::function<Platform::Task<>()> hop = [this] { return m_kanjiRubyWordText->PlayJumpOneShotSequenceAsync(m_workVoicePlayer.get()); };
    co_await KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, m_workVoicePlayer.get(), *m_kanjiWordMaster, nullptr, hop);
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek5
