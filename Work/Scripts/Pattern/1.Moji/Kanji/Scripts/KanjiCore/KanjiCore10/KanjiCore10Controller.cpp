/*
 * Sets up a choice between three kanji for the one hidden in a word. The choices and the layout
 * are checked first, so a refusal there comes before the screen is touched. Then the round is
 * awaited, the buttons are made at the layout's positions and both are wired together; the
 * controller keeps them, while handling the taps is left to the round.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore10/KanjiCore10Controller.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"

namespace MyProject::Kanji::KanjiCore::KanjiCore10 {

PLATFORM_REGISTER_COMPONENT(KanjiCore10Controller, KanjiCore10Controller);

namespace {
// The right kanji and two wrong ones. The error texts below spell these numbers out in words, so
// they must follow a change here.
constexpr int kChoiceCount = 3;
}

Platform::Task<> KanjiCore10Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::string correctKanji,
                                                   std::vector<std::string> incorrectKanjis, const KanjiWordMaster& kanjiWordMaster) {
    const std::string where = "kanji core 10: ";
    const std::vector<std::string> choices = KanjiWordChoiceRound::PickChoices(correctKanji, incorrectKanjis);
    // Every button has its kanji: a pool too small would leave one blank.
    if (choices.size() < kChoiceCount)
        throw Platform::InvalidOperationException(where + "fewer than two wrong kanji beside " + correctKanji + " for " + kanjiWordMaster.KanjiWord());
    // With the default limits the three buttons must fit within 3 columns and 2 rows.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(kChoiceCount, ColumnRowData(m_maxColumn, m_maxRow));
    if (!layout) throw Platform::InvalidOperationException(where + "no layout for three buttons");

    KanjiWordChoiceRound::Look look;
    look.marksButtonRed = true;
    // Round() dereferences m_round, so it may be called only once this await has completed.
    m_round = co_await KanjiWordChoiceRound::CreateCircleAsync(setupData, this, m_spriteButton.Get(), m_kanjiRubyWordText.Get(), kanjiWordMaster,
                                                     correctKanji, look, where);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_textButtonSource.Get(), kChoiceCount,
                                                                          layout->GetLocalPositions(m_textButtonLayoutSpacing));
    // The size check above ensures a choice for each of the three buttons.
    m_round->Wire(m_buttons, choices);
    // The entry tween is given the word's texts, not the buttons.
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_kanjiRubyWordText->DefaultTexts(), true);
    WorkKindTitle::Set(setupData, "KanjiCore10");
}

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore10
