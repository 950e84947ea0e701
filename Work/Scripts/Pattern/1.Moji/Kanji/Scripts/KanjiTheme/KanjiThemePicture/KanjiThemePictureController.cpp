/*
 * Draws a kanji of the task row that is also a word of its own and gives the core that word's
 * record and the records of the row's wrong words. CheckRows tests that the words can be found and
 * that no wrong word contains a kanji of the row. SetupAsync relies on this when it dereferences
 * the looked-up word.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemePicture/KanjiThemePictureController.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemePicture {

PLATFORM_REGISTER_COMPONENT(KanjiThemePictureController, KanjiThemePictureController);

void KanjiThemePictureController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        // The kanji itself is the key into the word table, the same lookup SetupAsync makes for
        // the drawn one.
        for (const std::string& kanji : row.Kanjis())
            if (!KanjiWordMasterTable::FindByKanjiWord(kanji)) throw MasterDataException(where + kanji + " is no word of kanji_word");
        if (row.IncorrectKanjis().empty()) throw MasterDataException(where + "no wrong word");
        for (const std::string& wrong : row.IncorrectKanjis()) {
            if (!KanjiWordMasterTable::FindByKanjiWord(wrong)) throw MasterDataException(where + "wrong word " + wrong + " has no kanji_word row");
            // Compared with every kanji of the row, not just one, since the draw may pick any. The
            // search is for a part of the word: with A in the row, both A and BA are refused as
            // wrong words.
            for (const std::string& kanji : row.Kanjis())
                if (wrong.find(kanji) != std::string::npos) throw MasterDataException(where + "wrong word " + wrong + " holds " + kanji);
        }
    }
}

Platform::Task<> KanjiThemePictureController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanjiCore::TaskRowOf(setupData, &CheckRows);
    std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    // Looked up before the kanji is moved into the core below; after the move its content could no
    // longer be relied on.
    const KanjiWordMaster* correct = KanjiWordMasterTable::FindByKanjiWord(kanji);
    // The records of the row's wrong words are handed over together; no selection among them is
    // made here.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, std::move(kanji), *correct, KanjiWordMasterTable::FindAllByKanjiWord(row.IncorrectKanjis()));
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemePicture
