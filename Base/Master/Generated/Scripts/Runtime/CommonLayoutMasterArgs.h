#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"

namespace MyProject {

// What a work asks of a layout: its item count within a largest grid (-1: no limit), some names excluded.
class CommonLayoutMasterArgs final {
public:
    CommonLayoutMasterArgs(int number, int maxColumn, int maxRow, std::vector<std::string> excludeNames = {})
        : m_number(number), m_maxColumn(maxColumn), m_maxRow(maxRow), m_excludeNames(std::move(excludeNames)) {}
    CommonLayoutMasterArgs(int number, const ColumnRowData& maxGrid, std::vector<std::string> excludeNames = {})
        : CommonLayoutMasterArgs(number, maxGrid.Column(), maxGrid.Row(), std::move(excludeNames)) {}

    int Number() const { return m_number; }
    int MaxColumn() const { return m_maxColumn; }
    int MaxRow() const { return m_maxRow; }
    const std::vector<std::string>& ExcludeNames() const { return m_excludeNames; }

private:
    int m_number;
    int m_maxColumn;
    int m_maxRow;
    std::vector<std::string> m_excludeNames;
};

}  // namespace MyProject
