#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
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

// "Master/common_layout", without a key.
class CommonLayoutMasterTable final {
public:
    CommonLayoutMasterTable() = delete;
    static const std::vector<CommonLayoutMaster>& All();

    // The fitting layouts other than lastUsed; lastUsed alone when only it fits.
    static std::vector<const CommonLayoutMaster*> FindAllBy(std::span<const CommonLayoutMaster> layouts, const CommonLayoutMasterArgs& args,
                                                            const CommonLayoutMaster* lastUsed);
    static const CommonLayoutMaster* ElementAtRandomBy(std::span<const CommonLayoutMaster> layouts, const CommonLayoutMasterArgs& args,
                                                       const CommonLayoutMaster* lastUsed);
    // FindAllBy, then over the whole table with both limits raised by one per step and no exclusions.
    // Empty, without widening, when the whole table has no layout of the count at all.
    static std::vector<const CommonLayoutMaster*> FindAllDeepBy(std::span<const CommonLayoutMaster> layouts, const CommonLayoutMasterArgs& args,
                                                                const CommonLayoutMaster* lastUsed);
    static std::vector<const CommonLayoutMaster*> FindAllDeepBy(const CommonLayoutMasterArgs& args, const CommonLayoutMaster* lastUsed);
    static const CommonLayoutMaster* ElementAtRandomDeepBy(std::span<const CommonLayoutMaster> layouts, const CommonLayoutMasterArgs& args,
                                                           const CommonLayoutMaster* lastUsed);
    static const CommonLayoutMaster* ElementAtRandomDeepBy(const CommonLayoutMasterArgs& args, const CommonLayoutMaster* lastUsed);
};

}  // namespace MyProject
