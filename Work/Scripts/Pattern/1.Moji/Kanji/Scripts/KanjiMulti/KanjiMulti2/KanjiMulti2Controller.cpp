/*
 * Sets up a two-button word choice from one drawn pattern row. SetupAsync draws the row, looks up
 * its word, derives the wrong word from the pattern and passes both to KanjiWordPick, which builds
 * the screen. The pick it returns is kept in m_pick, and the row's title is set last, after the
 * awaited set-up has ended.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti2/KanjiMulti2Controller.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMultiMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMultiTables.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPatternDraw.h"

namespace MyProject::Kanji::KanjiMulti::KanjiMulti2 {

PLATFORM_REGISTER_COMPONENT(KanjiMulti2Controller, KanjiMulti2Controller);

Platform::Task<> KanjiMulti2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    // The checks go in as a callback, so Draw can run them on the tables it draws from. The tasks
    // are checked against the same pattern rows, which ties each task's ids to real patterns.
    const auto drawn = KanjiPatternDraw::Draw<WorkKanjiMulti1PatternMaster>(
        setupData, [](const auto& patterns, const std::string& patternsName, const auto& tasks, const std::string& tasksName) {
            KanjiMultiTables::CheckPatternRows(patterns, patternsName);
            KanjiMultiTables::CheckTaskRows(tasks, tasksName, patterns);
        });
    // The pointer and the name below refer into drawn, a local of this routine, so both stay valid
    // across the co_await.
    const WorkKanjiMulti1PatternMaster* pattern = &drawn.pattern;
    const std::string& patternsName = drawn.table;
    // The lookup gives null when no row matches, and word is dereferenced below, so a missing row
    // must stop the set-up here.
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
    if (!word) throw Platform::InvalidOperationException(patternsName + ": " + pattern->KanjiWord() + " has no kanji_word row");

    KanjiCore::KanjiWordPick::Screen screen{this, m_spriteButton.Get(), m_textButtonSource.Get(), 1, m_textButtonLayoutSpacing, true};
    screen.reading = m_hiraganaWordText.Get();
    screen.readsAtOnce = true;
    // The member is assigned only once the awaited set-up has returned, so on a first set-up
    // HasPick() stays false until then, and also if the set-up throws.
    m_pick = co_await KanjiCore::KanjiWordPick::SetupAsync(setupData, screen, *word, KanjiMultiTables::SwappedWord(*pattern), "KanjiMulti2");
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

}  // namespace MyProject::Kanji::KanjiMulti::KanjiMulti2
