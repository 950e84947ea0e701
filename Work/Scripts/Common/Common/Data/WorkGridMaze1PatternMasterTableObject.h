#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class IHasColumnRow;
class WorkGridMaze1PatternMaster;

// The stored grid-maze layouts with their lookups by size. Rows are handed out as pointers into the
// table, which the holder keeps. An object, so a work row's tables can hold it.
class WorkGridMaze1PatternMasterTableObject final : public Platform::Object {
public:
    explicit WorkGridMaze1PatternMasterTableObject(std::shared_ptr<const MasterTableObject<WorkGridMaze1PatternMaster>> table);
    // Read from a resource path; failures as for every referenced table.
    static std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Load(const std::string& resourceName);

    const std::vector<WorkGridMaze1PatternMaster>& All() const;
    auto begin() const { return All().begin(); }
    auto end() const { return All().end(); }

    // The rows of exactly this size, in table order; InvalidOperationException for a size the table lacks.
    const std::vector<const WorkGridMaze1PatternMaster*>& GetPatternMasters(int column, int row) const;
    const std::vector<const WorkGridMaze1PatternMaster*>& GetPatternMasters(const IHasColumnRow& hasColumnRow) const;
    // The rows that fit in the size and whose path is at most maxNumber cells long, in table order.
    std::vector<const WorkGridMaze1PatternMaster*> GetPatternMastersByMaxNumber(const IHasColumnRow& hasColumnRow, int maxNumber) const;
    // The rows that fit in the size and have at most cellCount cells, in table order.
    std::vector<const WorkGridMaze1PatternMaster*> GetPatternMastersByCellCount(const IHasColumnRow& hasColumnRow, int cellCount) const;

private:
    std::shared_ptr<const MasterTableObject<WorkGridMaze1PatternMaster>> m_table;
    mutable std::map<std::pair<int, int>, std::vector<const WorkGridMaze1PatternMaster*>> m_dictionary;
};

}  // namespace MyProject
