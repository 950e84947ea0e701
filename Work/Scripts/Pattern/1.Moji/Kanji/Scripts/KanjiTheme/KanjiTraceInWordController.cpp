/*
 * Turns one task row into a traced kanji inside a word. Setup finds the row, draws from its two
 * lists, sets the title and then awaits the core controller, which receives both strings. The
 * class keeps nothing of the draw itself: the strings are locals of the setup routine and are
 * moved into the core's call.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiTraceInWordController.h"

#include <cstdint>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiSharedKanjiRows.h"

namespace MyProject::Kanji::KanjiTheme {

PLATFORM_REGISTER_COMPONENT(KanjiTraceInWordController, KanjiTraceInWordController);

Platform::Task<> KanjiTraceInWordController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The kanji and the word are drawn apart, so any word must hold any kanji of its row.
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) {
            KanjiCore::CheckSharedKanjiRows(table, name, 1, SIZE_MAX);
        });
    // With two kanji and three words in the row, six pairs can come up, and each has to be a kanji
    // found in its word.
    std::string kanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    std::string word = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.KanjiWords());
    setupData.SetRowTitle({});
    co_await m_coreController->SetupAsync(setupData, std::move(kanji), std::move(word));
}

}  // namespace MyProject::Kanji::KanjiTheme
