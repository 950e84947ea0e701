/*
 * Finds the kanji task row a setup asks for and passes it to the core's own set-up, so a derived
 * core only has to write the overload that takes a row.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiCore {

const WorkKanjiMissionMaster& TaskRowOf(const WorkMixPatternSetupData& setupData, TaskRowsCheck more) {
    return KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, [more](const MasterTableObject<WorkKanjiMissionMaster>& table,
                                                                                const std::string& name) {
        // The common check runs first, so more can build on rows that have already passed it; a
        // null more adds nothing.
        KanjiNumberTables::CheckMissionRows(table, name);
        if (more) more(table, name);
    });
}

Platform::Task<> KanjiCoreControllerBase::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, TaskRowOf(setupData));
}

}  // namespace MyProject::Kanji::KanjiCore
