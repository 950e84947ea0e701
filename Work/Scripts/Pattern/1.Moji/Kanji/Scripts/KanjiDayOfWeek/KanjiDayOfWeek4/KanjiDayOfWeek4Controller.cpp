/*
 * Marks a day on the calendar and asks for its word among two buttons. SetupAsync draws one index
 * for both the day and the word, resolves the words to master rows and shuffles the two row
 * pointers into m_choices; the buttons follow that order. AnswerAsync gets the tapped index and
 * compares row pointers with m_correct. A miss ends there and leaves the buttons usable, while a
 * right tap passes the word's row and a jump effect to the shared routine that reads the word and
 * answers.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/KanjiDayOfWeek4/KanjiDayOfWeek4Controller.h"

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
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordAnswer/KanjiWordAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek4 {

PLATFORM_REGISTER_COMPONENT(KanjiDayOfWeek4Controller, KanjiDayOfWeek4Controller);

namespace {

// Turns a failed lookup into an exception that names the word, so callers need no null check.
// SetupAsync stores the addresses of the returned rows, so the rows have to outlive the
// controller's use of them.
const KanjiWordMaster& WordRow(const std::string& word) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
    if (!row) throw Platform::InvalidOperationException("KanjiDayOfWeek4: " + word + " has no row in kanji_word");
    return *row;
}

}  // namespace

Platform::Task<> KanjiDayOfWeek4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &KanjiDayOfWeekRows::CheckWrongWords);

    // One index for the day and its word, so the marked day is the right word's day.
    const size_t index = static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(row.Kanjis().size())));
    // The index is drawn over the kanji list and used unchecked on the word list too, so the task
    // row must keep both lists equally long and in matching order: index 2 takes the third day and
    // the third word.
    const std::string& day = row.Kanjis()[index];
    const std::string& word = row.KanjiWords()[index];
    m_correct = &WordRow(word);
    // The right word is filtered out of the wrong ones, otherwise both buttons could show the same
    // word.
    std::vector<std::string> wrongs;
    for (const std::string& wrong : row.IncorrectKanjis())
        if (wrong != word) wrongs.push_back(wrong);
    // front() relies on at least one wrong word being left after the filter. The second entry is
    // m_correct itself, which is what lets later comparisons work on addresses.
    m_choices = {&WordRow(RandomElements(wrongs, 1).front()), m_correct};
    Shuffle(m_choices);

    m_calendarCursor->Setup(KanjiDayOfWeekUtils::KanjiToDayOfWeek(day));
    m_buttons = CloneExtensionMethods::Clone(m_kanjiRubyButtonSource.Get(), static_cast<int>(m_choices.size()), m_textButtonLayoutSpacing);
    // Button i shows choice i and captures i by value, so a tap reports the position in the
    // shuffled m_choices. The tap handler cannot wait for the task, hence Forget.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        KanjiRubyButton* button = m_buttons[i];
        button->Setup(m_choices[i]->KanjiRubyDatas(), [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle({});
    co_return;
}

// Finds the right row by address, valid once SetupAsync has filled m_choices; if the shuffle put
// the right word second, the result is 1.
int KanjiDayOfWeek4Controller::CorrectIndex() const {
    return static_cast<int>(std::find(m_choices.begin(), m_choices.end(), m_correct) - m_choices.begin());
}

Platform::Task<> KanjiDayOfWeek4Controller::AnswerAsync(int index, KanjiRubyButton* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Any voice still playing is cut first, so it does not run into the answer sound or the
    // reading of the word.
    m_workVoicePlayer->Stop();
    const bool isCorrect = m_choices.at(static_cast<size_t>(index)) == m_correct;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A wrong tap stops before the checkmark and the red colour; leaving the routine releases the
    // blocker, so the other button can still be tapped.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, CommonSpriteColorType::RED);
    // The jump is wrapped in a function, so it does not start here but when the reading routine
    // calls it. The wrapper is a local of this coroutine and stays alive until the wait below
    // ends.
    const std::function<Platform::Task<>()> hop = [this, button] {
        return TweenJumpOneShotExtensionMethods::PlayJumpOneShotSequenceAsync(button, m_workVoicePlayer.get());
    };
    co_await KanjiCore::KanjiWordAnswer::ReadWordAndAnswerAsync(this, m_scene, m_workVoicePlayer.get(), *m_correct, nullptr, hop);
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeek4
