/*
 * Builds a word-choice screen from a task row and leaves the judging of taps to a
 * KanjiWordChoiceRound. The first setup finds the row and hands it to the second, which draws a
 * kanji and a word, creates the round, and then makes and wires the buttons. The round has to
 * exist before the choices are picked, because it is the round that works out the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceCore.h"

#include <cstdint>
#include <type_traits>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiSharedKanjiRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"

namespace MyProject::Kanji::KanjiCore {

namespace {
void CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckSharedKanjiRows(table, name, 1, SIZE_MAX); }
}  // namespace

template <class TWord>
Platform::Task<> KanjiWordChoiceCore<TWord>::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, TaskRowOf(setupData, &CheckRows));
}

template <class TWord>
Platform::Task<> KanjiWordChoiceCore<TWord>::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) {
    // Prefix for each refusal below: for task 12 it is the core's name followed by ": task 12: ".
    const std::string where = std::string(Name()) + ": task " + std::to_string(master.TaskId()) + ": ";
    const KanjiWordChoiceRound::RowPick pick = KanjiWordChoiceRound::PickFromRow(master, where);
    KanjiWordChoiceRound::Look look;
    look.stopsWordVoice = true;
    look.refitsPicture = true;
    // Decided at compile time, since each creator takes its own type of word text and the branch
    // not taken would not compile for this TWord.
    if constexpr (std::is_same_v<TWord, KanjiRubyWordText>) {
        m_round = co_await KanjiWordChoiceRound::CreateCircleAsync(setupData, this, m_spriteButton.Get(), m_kanjiRubyWordText.Get(), *pick.word,
                                                                   pick.kanji, look, where);
    } else {
        m_round = co_await KanjiWordChoiceRound::CreateReadingAsync(setupData, this, m_spriteButton.Get(), m_kanjiRubyWordText.Get(), *pick.word,
                                                                    pick.kanji, look, where);
    }
    // One list both sizes the column and fills it, so button i shows choice i. A row with a single
    // usable wrong entry gives two choices and so two buttons.
    const std::vector<std::string> choices = KanjiWordChoiceRound::PickChoices(m_round->Answer(), master.IncorrectKanjis());
    m_buttons = KanjiWordChoiceRound::ColouredColumn(m_rubyButtonSource.Get(), static_cast<int>(choices.size()), m_layoutSpacing, m_colorTypes, where);
    m_round->Wire(m_buttons, choices);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    WorkKindTitle::Set(setupData, Kind());
}

// The member bodies are in this file, so another TWord needs its own line here and an extern one
// in the header, or it will not link.
template class KanjiWordChoiceCore<KanjiRubyWordText>;
template class KanjiWordChoiceCore<KanjiRubyWordText2>;

}  // namespace MyProject::Kanji::KanjiCore
