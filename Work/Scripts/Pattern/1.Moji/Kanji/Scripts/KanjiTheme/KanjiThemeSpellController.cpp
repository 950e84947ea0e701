/*
 * Sets up a spelling task: draws a kanji of the task row and a wrong kanji beside it, looks both
 * up as words and hands them to kanji core 4. The row's "wrong" setting decides whether the wrong
 * kanji may equal the one asked. SkipsKanji reads that setting for both the check and the draw, so
 * CheckRows accepts a row only if the draw SetupAsync will make from it is possible.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSpellController.h"

#include <algorithm>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiTheme {

PLATFORM_REGISTER_COMPONENT(KanjiThemeSpellController, KanjiThemeSpellController);

namespace {

// A value other than "other_than_kanji" counts as no restriction.
bool SkipsKanji(const WorkRow& row) { return row.Is("wrong", "other_than_kanji"); }

}  // namespace

void KanjiThemeSpellController::CheckRows(const WorkRow& row, const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& master : table) {
        const std::string where = name + ": task " + std::to_string(master.TaskId()) + ": ";
        // Both lists get the same test, because SetupAsync looks up a kanji from each of them as a
        // word.
        for (const std::vector<std::string>* list : {&master.Kanjis(), &master.IncorrectKanjis()})
            for (const std::string& kanji : *list)
                if (!KanjiWordMasterTable::FindByKanjiWord(kanji)) throw MasterDataException(where + kanji + " is no kanji_word row");
        const std::vector<std::string>& wrong = master.IncorrectKanjis();
        for (const std::string& kanji : master.Kanjis()) {
            // Tested for each kanji, as any of them may be drawn. With the kanji 山 and the wrong
            // list holding only 山, "other_than_kanji" leaves nothing to draw and the row is
            // refused, while "any" accepts it.
            const bool drawable = SkipsKanji(row) ? std::any_of(wrong.begin(), wrong.end(), [&](const std::string& w) { return w != kanji; })
                                                  : !wrong.empty();
            if (!drawable) throw MasterDataException(where + "no wrong kanji to draw beside " + kanji);
        }
    }
}

Platform::Task<> KanjiThemeSpellController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    // The lambda carries the work row into CheckRows, whose rules depend on it, and leaves the
    // table and name as the only parameters of the check.
    const WorkKanjiMissionMaster& master = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [&row](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckRows(row, table, name); });
    std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis());
    // Drawing without the kanji needs at least one different entry in the list, which is what
    // CheckRows tests for this setting.
    const std::string wrong = SkipsKanji(row) ? Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(master.IncorrectKanjis(), kanji)
                                              : Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.IncorrectKanjis());
    // Must come before kanji is moved away in the next statement.
    const KanjiWordMaster& word = *KanjiWordMasterTable::FindByKanjiWord(kanji);
    co_await m_coreController->SetupAsync(setupData, std::move(kanji), word, *KanjiWordMasterTable::FindByKanjiWord(wrong));
}

}  // namespace MyProject::Kanji::KanjiTheme
