/*
 * Rejects task rows whose numbers could not be shown on a screen, by throwing at the first
 * failure. CheckCountRows walks the rows, wants two different numbers in each, then looks up a
 * layout for each different number in the grid its size class selects. Nothing is stored or
 * returned, so a normal return is the whole result.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberCountRows {

std::vector<int> Distinct(std::span<const int> numbers) {
    std::vector<int> out(numbers.begin(), numbers.end());
    // std::unique removes only neighbouring repeats, so the sort has to come first: 3, 1, 3
    // becomes 1, 3, 3 and then 1, 3.
    std::ranges::sort(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void CheckDistinct(const std::string& where, std::span<const int> numbers, size_t least) {
    if (Distinct(numbers).size() < least)
        throw Platform::InvalidOperationException(where + ": fewer than " + std::to_string(least) + " different numbers");
}

void CheckLayout(const std::string& where, int count, const ColumnRowData& grid) {
    const CommonLayoutMasterArgs args(count, grid);
    if (CommonLayoutMasterTable::FindAllBy(CommonLayoutMasterTable::All(), args, nullptr).empty())
        throw Platform::InvalidOperationException(where + ": no layout of " + std::to_string(count) + " pictures within " + std::to_string(grid.Column()) +
                                                  " x " + std::to_string(grid.Row()));
}

// The result indexes the grids in CheckCountRows: 5 gives 1 and 6 gives 0, so grids needs two
// entries once a row holds a number below six.
size_t SizeIndex(int count) { return count < 6 ? 1 : 0; }

void CheckCountRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows,
                    std::span<const MyProject::Number::NumberLayoutArea> grids) {
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        CheckDistinct(where, row.Numbers(), 2);
        for (int n : Distinct(row.Numbers())) CheckLayout(where, n, grids[SizeIndex(n)].Data());
    }
}

}  // namespace MyProject::NumberCountRows
