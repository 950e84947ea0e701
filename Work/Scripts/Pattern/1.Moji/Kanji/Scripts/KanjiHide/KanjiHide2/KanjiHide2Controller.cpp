/*
 * Hides a kanji under moving covers and lets the child find it among buttons. SetupAsync takes the
 * pattern row whose id is the task id, builds a shuffled list of choices with a parallel list of
 * right flags, and hands both the flags and the buttons to a KanjiFindRound, which runs the taps.
 * When the round reports that all right ones are found, Uncover stops the covers and shrinks them
 * away from the kanji.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHide2/KanjiHide2Controller.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHide/KanjiHideTables.h"

namespace MyProject::Kanji::KanjiHide::KanjiHide2 {

PLATFORM_REGISTER_COMPONENT(KanjiHide2Controller, KanjiHide2Controller);

Platform::Task<> KanjiHide2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const MasterTableObject<WorkKanjiHide1PatternMaster>& patterns = setupData.Tables().Get<WorkKanjiHide1PatternMaster>("patterns");
    const std::string name = setupData.Row().TablePath("patterns");
    // A repeated pattern id fails every lookup, before the rows are checked.
    KanaTaskTable::CheckUniquePatternIds(patterns, name);
    setupData.Tables().CheckOnce([&] { KanjiHideTables::CheckHidePatternRows(patterns, name); });
    // The pattern ids of this table are task ids.
    const WorkKanjiHide1PatternMaster* row = KanaTaskTable::PatternRowIn(patterns, name, setupData.TaskId());
    // A task id without a pattern is reported with the table path and the id, before anything on
    // screen changes.
    if (!row) throw Platform::InvalidOperationException(name + ": no pattern " + std::to_string(setupData.TaskId()));
    m_correctKanji = row->SampleKanji();

    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(kButtonCount, ColumnRowData(m_maxColumn, m_maxRow), {});
    if (!layout) throw Platform::InvalidOperationException(name + ": no layout for five buttons");
    // One button is made per choice, so kButtonCount has to stay kWrongCount plus the one right
    // kanji added next.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(KanjiHideTables::WrongKanjis(*row), KanjiHideTables::kWrongCount);
    m_choices.push_back(m_correctKanji);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // Built after the shuffle so that flag i belongs to choice i: with the right kanji in third
    // place among five, the flags are false, false, true, false, false.
    std::vector<bool> rights;
    for (const std::string& kanji : m_choices) rights.push_back(kanji == m_correctKanji);

    m_hiddenKanjiText->SetText(m_correctKanji);
    // Each cover starts its lap from where it stands, and its own shift count sets which corner it
    // heads for first.
    for (const auto& cover : m_hideCovers) cover->Play();

    KanjiCore::KanjiFindRound::Look look;
    // The callback has to be set before Create receives the look. The flags are moved into the
    // round in that call and are not used here afterwards.
    look.onAllFound = [this] { Uncover(); };
    m_round = KanjiCore::KanjiFindRound::Create(setupData, this, std::move(rights), look);
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_kanjiButtonSource.Get(), kButtonCount,
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    // Buttons and choices are passed in the same order as the flags, which ties each tap to its
    // flag.
    m_round->Wire(m_buttons, m_choices);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    setupData.SetRowTitle({});
    co_return;
}

// Each cover is stopped before the shrink begins, so it vanishes where it stands instead of
// gliding on.
void KanjiHide2Controller::Uncover() {
    std::vector<HideCover*> covers;
    for (const auto& cover : m_hideCovers) {
        cover->Stop();
        covers.push_back(cover.Get());
    }
    // The shrink is not awaited, so the effect on the kanji starts while the covers are still
    // disappearing.
    TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(covers).Forget();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_hiddenKanjiText.Get());
}

}  // namespace MyProject::Kanji::KanjiHide::KanjiHide2
