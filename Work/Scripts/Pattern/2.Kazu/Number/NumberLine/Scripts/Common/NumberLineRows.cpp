/*
 * Supplies the number line screens with their task row and the numbers built from it. TaskRow
 * comes first: it has the whole table checked, so a bad row of another task also stops the scene.
 * DrawFirstNumber then picks a start and Numbers builds the line from it. The index helpers deal
 * in places 0 to 10 rather than numbers, so their results hold for whatever first number is drawn.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Master/Generated/Scripts/Runtime/WorkNumberLine1Master.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberLine::NumberLineRows {

// The lowest hidden place is 1, so on the keypad a first number of 0 passes, as place 1 holds 1,
// while -1 fails, as place 1 would hold 0.
std::string Fault(const WorkNumberLine1Master& row, bool isKeypad) {
    for (int first : row.FirstNumbers()) {
        // The keypad has no way to type 0 or less.
        if (isKeypad && first + HiddenIndices().front() <= 0)
            return "first number " + std::to_string(first) + " can ask for " + std::to_string(first + HiddenIndices().front()) + ", which the keypad cannot type";
        // Place 10 holds the largest number: 90 ends at 100 and passes, 91 ends at 101 and fails.
        if (first < 0 || first + kCount - 1 > kMaxNumber)
            return "first number " + std::to_string(first) + " puts the line outside 0-" + std::to_string(kMaxNumber);
    }
    return {};
}

void Check(const std::string& table, std::span<const WorkNumberLine1Master> rows, bool isKeypad) {
    for (const WorkNumberLine1Master& row : rows) {
        const std::string fault = Fault(row, isKeypad);
        if (!fault.empty()) throw Platform::InvalidOperationException(table + " task " + std::to_string(row.TaskId()) + ": " + fault);
    }
}

const WorkNumberLine1Master& TaskRow(const WorkMixPatternSetupData& setupData, bool isKeypad) {
    const std::string& path = setupData.Row().TablePath("tasks");
    const MasterTableObject<WorkNumberLine1Master>& table = setupData.Tables().Get<WorkNumberLine1Master>("tasks");
    setupData.Tables().CheckOnce([&] { Check(path, table.All(), isKeypad); });
    const WorkNumberLine1Master* row = &TaskTable::TaskRow(table.All(), setupData);
    return *row;
}

int DrawFirstNumber(const WorkNumberLine1Master& row) {
    return row.FirstNumbers().empty() ? 0 : Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.FirstNumbers());
}

std::vector<int> Numbers(int first) {
    std::vector<int> numbers;
    for (int i = 0; i < kCount; ++i) numbers.push_back(first + i);
    return numbers;
}

std::vector<int> HiddenIndices() { return {1, 2, 3, 4, 6, 7, 8, 9}; }

std::vector<int> CountUpIndices(int questionIndex) {
    std::vector<int> indices;
    // Place 5 is already shown, so a question beyond it counts from there: 7 gives 5, 6, while 3
    // gives 0, 1, 2.
    for (int i = questionIndex < 5 ? 0 : 5; i < questionIndex; ++i) indices.push_back(i);
    return indices;
}

std::vector<int> SwappedAt(std::vector<int> numbers, int x) {
    // x may run from 0 to 9, as at() throws when x + 1 has no place. The list came in by value, so
    // the caller's own stays in order.
    std::swap(numbers.at(static_cast<size_t>(x)), numbers.at(static_cast<size_t>(x + 1)));
    return numbers;
}

}  // namespace MyProject::NumberLine::NumberLineRows
