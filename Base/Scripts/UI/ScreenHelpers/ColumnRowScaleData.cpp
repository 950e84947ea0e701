/*
 * Looks up a grid size's display scale by linear search.
 */
#include "Base/Scripts/UI/ScreenHelpers/ColumnRowScaleData.h"
#include <string>
#include "Platform/Core/Exceptions.h"

namespace MyProject::ColumnRowScaleDataExtensionMethods {

// The result refers into datas, so it must not outlive that vector or a change that moves its
// elements.
const ColumnRowScaleData& FindBy(const std::vector<ColumnRowScaleData>& datas, const ColumnRowData& columnRow) {
    for (const auto& d : datas)
        if (d.ColumnRow() == columnRow) return d;
    throw Platform::InvalidOperationException("no scale for the grid " + std::to_string(columnRow.Column()) + "x" +
                                              std::to_string(columnRow.Row()));
}

}  // namespace MyProject::ColumnRowScaleDataExtensionMethods
