/*
 * Chooses the kanji that fills the grid, the odd kanji and the number of odd cells, then leaves
 * the display to the core. The row's parameter selects one of two modes, and SetupAsync passes
 * that mode and the core's cell count to CheckRows, so a row is judged by the rules of the draw
 * that follows. In both modes the two kanji must differ, or no cell would stand out.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeOddKanji/KanjiThemeOddKanjiController.h"

#include <algorithm>
#include <set>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Master/KanjiNumberTables.h"

namespace MyProject::Kanji::KanjiTheme::KanjiThemeOddKanji {

PLATFORM_REGISTER_COMPONENT(KanjiThemeOddKanjiController, KanjiThemeOddKanjiController);

void KanjiThemeOddKanjiController::CheckRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name, bool columns,
                                             int cellCount) {
    KanjiNumberTables::CheckMissionRows(table, name);
    for (const WorkKanjiMissionMaster& row : table.All()) {
        const std::string where = name + ": task " + std::to_string(row.TaskId()) + ": ";
        if (!columns) {
            if (row.Kanjis().size() < 2) throw MasterDataException(where + "fewer than two kanji");
            // A set drops repeats, so a smaller size reveals them: A, B, A gives two against three
            // and throws.
            if (std::set<std::string>(row.Kanjis().begin(), row.Kanjis().end()).size() != row.Kanjis().size())
                throw MasterDataException(where + "a kanji twice (the odd cell would look like the others)");
            // The wrong kanji and the counts are not read in this mode, so they may be empty.
            continue;
        }
        if (row.IncorrectKanjis().empty()) throw MasterDataException(where + "no kanji to fill the grid");
        // The two lists must not overlap at all, since the grid's kanji and the odd one are drawn
        // separately and any pair can come up.
        for (const std::string& kanji : row.IncorrectKanjis())
            if (std::find(row.Kanjis().begin(), row.Kanjis().end(), kanji) != row.Kanjis().end())
                throw MasterDataException(where + kanji + " both fills the grid and is the odd one");
        if (row.HideIndexes().empty()) throw MasterDataException(where + "no count of odd cells");
        // HideIndexes holds numbers of odd cells here, not positions. Each is tested, as any of
        // them may be drawn.
        for (int count : row.HideIndexes()) {
            try {
                KanjiCore::KanjiCore11::KanjiCore11Controller::CheckCount(count, cellCount, where);
            } catch (const Platform::InvalidOperationException& e) {
                // Turns the core's exception into the type the other checks throw. The message is
                // passed on as it is, because CheckCount was already given the table and task
                // prefix.
                throw MasterDataException(e.what());
            }
            // A count can fit the grid and still fail here, when the counter table has no TU entry
            // for it.
            if (!HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), HowToCountType::TU, count))
                throw MasterDataException(where + "the counter table cannot read count " + std::to_string(count));
        }
    }
}

Platform::Task<> KanjiThemeOddKanjiController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const bool columns = setupData.Row().Is("from", "columns");
    // Read from the core before the row is looked up, because the check needs the grid's size to
    // judge the counts.
    const int cellCount = m_coreController->CellCount();
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(
        setupData, [&](const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name) { CheckRows(table, name, columns, cellCount); });
    std::string grid, odd;
    // Stays 1 when two kanji of the row are used: that mode has a single odd cell and draws no
    // count.
    int count = 1;
    if (columns) {
        grid = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectKanjis());
        odd = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
        count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.HideIndexes());
    } else {
        // Shuffling and taking the first two gives two different entries, which two separate draws
        // would not ensure. If A, B, C is shuffled to C, A, B, then C fills the grid and A is the
        // odd one. CheckRows asks for at least two kanji, so both indexes exist.
        const std::vector<std::string> two = Sorvel::EnumerableExtensionMethods::ShuffleSafe(row.Kanjis());
        grid = two[0];
        odd = two[1];
    }
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, std::move(grid), std::move(odd), count);
    co_await setup;
}

}  // namespace MyProject::Kanji::KanjiTheme::KanjiThemeOddKanji
