/*
 * Sets up a picture task: draws one kanji of the task row, looks up its kanji_word row and the
 * rows of the wrong words, and hands them all to kanji core 6. SetupAsync gives CheckRows to
 * FindTaskRow along with the setup data, so the table check is tied to the row lookup. The lookups
 * that follow rest on the rules CheckRows enforces.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemePictureController.h"

#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiTheme {

PLATFORM_REGISTER_COMPONENT(KanjiThemePictureController, KanjiThemePictureController);

void KanjiThemePictureController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& master : table) {
        const std::string where = name + ": task " + std::to_string(master.TaskId()) + ": ";
        // Refused here because the loop over the wrong words would pass an empty list without
        // complaint.
        if (master.IncorrectKanjis().empty()) throw MasterDataException(where + "no wrong kanji");
        for (const std::string& kanji : master.Kanjis())
            if (!KanjiWordMasterTable::FindByKanjiWord(kanji)) throw MasterDataException(where + kanji + " is no kanji_word row");
        for (const std::string& wrong : master.IncorrectKanjis()) {
            const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(wrong);
            if (!word) throw MasterDataException(where + wrong + " is no kanji_word row");
            // Compared with every kanji of the row, since the kanji asked is drawn only later.
            // With the kanji 山 and 川, the wrong word 火山 is refused even though a draw of 川 would
            // not clash with it.
            for (const std::string& kanji : master.Kanjis())
                if (word->KanjiWord().find(kanji) != std::string::npos) throw MasterDataException(where + "the wrong word " + wrong + " holds " + kanji);
        }
    }
}

Platform::Task<> KanjiThemePictureController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& master = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &CheckRows);
    std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(master.Kanjis());
    // Looked up before kanji is moved into the core's setup below.
    const KanjiWordMaster& word = *KanjiWordMasterTable::FindByKanjiWord(kanji);
    co_await m_coreController->SetupAsync(setupData, std::move(kanji), word, KanjiWordMasterTable::FindAllByKanjiWord(master.IncorrectKanjis()));
}

}  // namespace MyProject::Kanji::KanjiTheme
