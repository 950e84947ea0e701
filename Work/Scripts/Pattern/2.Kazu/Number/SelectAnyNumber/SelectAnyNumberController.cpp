/*
 * Draws a random count and that many random numerals from a task row, then hands them to the
 * select-any core, which builds the screen. SetupAsync passes Validate to the row lookup as the
 * table's check, and the draw relies on what that check guarantees: at least one count, and no
 * count above the number of numerals. The core takes part twice, first to judge the counts during
 * the check and then to set up the task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/SelectAnyNumber/SelectAnyNumberController.h"

#include <algorithm>
#include <set>
#include <vector>
#include "Base/Master/KanaAnyMaster/Master/Generated/Scripts/Runtime/KanaAnyMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SelectAnyNumber {

PLATFORM_REGISTER_COMPONENT(SelectAnyNumberController, SelectAnyNumberController);

void SelectAnyNumberController::Validate(const Table& table, const std::string& tableName, const ISelectAnyCharacterCore& core) {
    for (const WorkCharacterSelectAnyNumber1Master& row : table) {
        const std::string where = tableName + ": task " + std::to_string(row.TaskId()) + ": ";
        // Has to come before the max_element call below, whose result may not be dereferenced for
        // an empty list.
        if (row.NumberCounts().empty()) throw MasterDataException(where + "no counts");
        const std::vector<std::string> numbers = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Numbers());
        for (const std::string& number : numbers)
            if (number.size() != 1 || number[0] < '0' || number[0] > '9') throw MasterDataException(where + number + " is no numeral");
        // A set drops repeats, so a smaller set means a duplicate: 1, 2, 1 gives a set of two
        // against three numerals.
        if (std::set<std::string>(numbers.begin(), numbers.end()).size() != numbers.size()) throw MasterDataException(where + "a numeral twice");
        const int most = *std::max_element(row.NumberCounts().begin(), row.NumberCounts().end());
        // Checking the largest count covers the smaller ones: with three numerals and counts 2 and
        // 4, the 4 is refused.
        if (most > static_cast<int>(numbers.size()))
            throw MasterDataException(where + std::to_string(numbers.size()) + " numerals for " + std::to_string(most) + " to find");
        // An empty string from the core means that the count fits together with the row's total.
        for (int count : row.NumberCounts())
            if (const std::string fault = core.CountFault(row.TotalCount(), count); !fault.empty()) throw MasterDataException(where + fault);
    }
}

Platform::Task<> SelectAnyNumberController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ISelectAnyCharacterCore& core = *m_coreController.Get();
    const WorkCharacterSelectAnyNumber1Master& row =
        KanaTaskTable::FindTaskRow(m_table, setupData, [&core](const Table& table, const std::string& name) { Validate(table, name, core); });
    const int numberCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.NumberCounts());
    std::vector<std::string> numbers =
        Sorvel::EnumerableExtensionMethods::RandomElements(Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Numbers()), numberCount);
    // The title follows the drawn count, not the row: a row with counts 1 and 3 gets "one" or
    // "all" depending on the draw.
    setupData.SetRowTitle(TitleCase(numberCount), {});
    // No other numerals: every wrong item is a picture.
    return core.SetupAsync(setupData, row.TotalCount(), numberCount, std::move(numbers), false);
}

}  // namespace MyProject::SelectAnyNumber
