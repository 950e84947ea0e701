/*
 * Draws one round of finding hiragana among other characters and hands it to the core controller.
 * SetupAsync looks up the task's row with Validate as the check, draws the two counts, picks the
 * hiragana to find and sets the title. The limits on the counts belong to the core, so Validate
 * asks the core about them and holds no numbers of its own.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectAnyHiragana/SelectAnyHiraganaController.h"

#include <algorithm>
#include <set>
#include <vector>
#include "Base/Master/KanaAnyMaster/Master/Generated/Scripts/Runtime/KanaAnyMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SelectAnyHiragana {

PLATFORM_REGISTER_COMPONENT(SelectAnyHiraganaController, SelectAnyHiraganaController);

void SelectAnyHiraganaController::Validate(const Table& table, const std::string& tableName, const ISelectAnyCharacterCore& core) {
    for (const WorkCharacterSelectAnyHiragana1Master& row : table) {
        const std::string where = tableName + ": task " + std::to_string(row.TaskId()) + ": ";
        // This has to come first: max_element on an empty list returns the end, which is
        // dereferenced below, and setup draws one element from each list.
        if (row.CorrectCounts().empty() || row.TotalCounts().empty()) throw MasterDataException(where + "no counts");
        const std::vector<std::string> hiraganas = MasterText::Characters(row.Hiraganas());
        for (const std::string& hiragana : hiraganas)
            if (!HiraganaUtils::IsHiragana(hiragana)) throw MasterDataException(where + hiragana + " is no plain hiragana");
        // A set drops repeats, so five hiragana with one listed twice give 4 against 5. A repeat
        // would also make the list look long enough in the next check when it is not.
        if (std::set<std::string>(hiraganas.begin(), hiraganas.end()).size() != hiraganas.size())
            throw MasterDataException(where + "a hiragana twice");
        // The largest count decides, because any of them may be drawn. With counts 3 and 5 and
        // four hiragana, 5 is over 4 and the row is refused, although a draw of 3 would have
        // worked.
        const int most = *std::max_element(row.CorrectCounts().begin(), row.CorrectCounts().end());
        if (most > static_cast<int>(hiraganas.size()))
            throw MasterDataException(where + std::to_string(hiraganas.size()) + " hiragana for " + std::to_string(most) + " to find");
        // Both counts are drawn on their own: every pair must fit the screen.
        for (int total : row.TotalCounts())
            for (int correct : row.CorrectCounts())
                if (const std::string fault = core.CountFault(total, correct); !fault.empty()) throw MasterDataException(where + fault);
    }
}

Platform::Task<> SelectAnyHiraganaController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ISelectAnyCharacterCore& core = *m_coreController.Get();
    // The lambda adds the core to the two arguments the check is called with.
    const WorkCharacterSelectAnyHiragana1Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [&core](const Table& table, const std::string& name) { Validate(table, name, core); });
    const int totalCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    const int hiraganaCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
    // The row check makes sure that the list holds at least this many different hiragana.
    std::vector<std::string> hiraganas = UsedCharacters::UnusedElementsAtRandom(row.Hiraganas(), hiraganaCount);
    setupData.SetRowTitle(TitleCase(hiraganaCount), {});
    // Nothing is awaited here, so this is a plain function and not a coroutine. The row is found
    // and the counts are drawn during the call itself, an exception from them leaves the call
    // directly, and the caller awaits the core's own task.
    return core.SetupAsync(setupData, totalCount, hiraganaCount, std::move(hiraganas), row.UseNumber());
}

}  // namespace MyProject::SelectAnyHiragana
