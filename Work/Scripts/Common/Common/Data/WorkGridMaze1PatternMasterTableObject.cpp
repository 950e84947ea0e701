/*
 * Finds stored layouts by size without copying a row: the results are pointers into the vector
 * behind All(), so they hold only as long as that table lives. The exact-size lookup goes through
 * m_dictionary, which the first call fills and later calls reuse. The two fits-within lookups scan
 * the whole table through Fitting each time and return a new vector.
 */
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"

#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// Neither side may exceed the given size, and the sides are not swapped: in a size of 4 columns by
// 3 rows a 4 x 2 row fits, a 3 x 4 row does not. When nothing passes the result is an empty
// vector, where the exact-size lookup throws.
template <class Keep>
std::vector<const WorkGridMaze1PatternMaster*> Fitting(const std::vector<WorkGridMaze1PatternMaster>& rows, const IHasColumnRow& size, Keep keep) {
    std::vector<const WorkGridMaze1PatternMaster*> out;
    for (const WorkGridMaze1PatternMaster& row : rows) {
        if (row.Column() <= size.Column() && row.Row() <= size.Row() && keep(row)) out.push_back(&row);
    }
    return out;
}
}  // namespace

WorkGridMaze1PatternMasterTableObject::WorkGridMaze1PatternMasterTableObject(std::shared_ptr<const MasterTableObject<WorkGridMaze1PatternMaster>> table)
    : m_table(std::move(table)) {
    // Tests the member, because the parameter has been moved from by now and is null either way.
    if (!m_table) throw Platform::ArgumentNullException("table");
}

std::shared_ptr<WorkGridMaze1PatternMasterTableObject> WorkGridMaze1PatternMasterTableObject::Load(const std::string& resourceName) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(WorkGridMaze1PatternMaster::LoadTableObject(resourceName));
}

const std::vector<WorkGridMaze1PatternMaster>& WorkGridMaze1PatternMasterTableObject::All() const { return m_table->All(); }

const std::vector<const WorkGridMaze1PatternMaster*>& WorkGridMaze1PatternMasterTableObject::GetPatternMasters(int column, int row) const {
    // An empty map means not built yet. The index is filled inside a const method, which is why
    // m_dictionary is mutable. Rows are appended in table order, so each size keeps that order.
    if (m_dictionary.empty()) {
        for (const WorkGridMaze1PatternMaster& master : All()) m_dictionary[{master.Column(), master.Row()}].push_back(&master);
    }
    // find instead of operator[], which would add an empty list for an unknown size and make the
    // next lookup of it succeed. The key is column first, then row, so 3 x 4 and 4 x 3 are
    // separate entries.
    auto it = m_dictionary.find({column, row});
    if (it == m_dictionary.end()) {
        throw Platform::InvalidOperationException("WorkGridMaze1PatternMasterTableObject: no layout of " + std::to_string(column) + " x " +
                                                  std::to_string(row) + " cells in " + m_table->Name());
    }
    // The reference stays good while this object lives: the map is not changed after it is filled.
    return it->second;
}

const std::vector<const WorkGridMaze1PatternMaster*>& WorkGridMaze1PatternMasterTableObject::GetPatternMasters(const IHasColumnRow& hasColumnRow) const {
    return GetPatternMasters(hasColumnRow.Column(), hasColumnRow.Row());
}

std::vector<const WorkGridMaze1PatternMaster*> WorkGridMaze1PatternMasterTableObject::GetPatternMastersByMaxNumber(const IHasColumnRow& hasColumnRow,
                                                                                                                 int maxNumber) const {
    return Fitting(All(), hasColumnRow, [maxNumber](const WorkGridMaze1PatternMaster& row) { return row.MaxNumber() <= maxNumber; });
}

std::vector<const WorkGridMaze1PatternMaster*> WorkGridMaze1PatternMasterTableObject::GetPatternMastersByCellCount(const IHasColumnRow& hasColumnRow,
                                                                                                                 int cellCount) const {
    return Fitting(All(), hasColumnRow, [cellCount](const WorkGridMaze1PatternMaster& row) { return row.CellCount() <= cellCount; });
}

}  // namespace MyProject
