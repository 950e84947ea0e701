#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberCountRows {

std::vector<int> Distinct(std::span<const int> numbers) {
    std::vector<int> out(numbers.begin(), numbers.end());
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

}  // namespace MyProject::NumberCountRows
