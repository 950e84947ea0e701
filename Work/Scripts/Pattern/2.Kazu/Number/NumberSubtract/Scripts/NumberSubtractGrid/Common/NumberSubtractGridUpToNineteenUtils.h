#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUtils.h"

namespace MyProject::NumberSubtractGrid {

// The up-to-nineteen picker (".subtractgridnineteen.json"): missions 1 to 5 draw from the results
// above ten of its pattern table, missions 6 to 10 from its carry-down table; the two patterns must
// differ in both numbers, and the fallback pattern comes from its third table.
class NumberSubtractGridUpToNineteenUtils final : public Platform::Object {
public:
    struct TableNames {
        std::string masterTable;
        std::string carryDownPatternMasterTable;
        std::string patternMasterTable;
        std::string patternMasterTable2;
    };
    explicit NumberSubtractGridUpToNineteenUtils(TableNames names);
    static std::shared_ptr<NumberSubtractGridUpToNineteenUtils> Parse(const std::string& text, const std::string& sourceName);

    const std::vector<WorkNumberSubtractGrid1Master>& Tasks() const;
    GridProblem GetPatternMasters(const WorkMixPatternSetupData& setupData) const;

private:
    TableNames m_names;
    mutable std::shared_ptr<MasterTableObject<WorkNumberSubtractGrid1Master>> m_tasks;
    mutable std::shared_ptr<WorkNumberSubtract1PatternMasterTableObject> m_carryDown;
    mutable std::shared_ptr<WorkNumberSubtract1PatternMasterTableObject> m_patterns;
    mutable std::shared_ptr<WorkNumberSubtract1PatternMasterTableObject> m_patterns2;
};

}  // namespace MyProject::NumberSubtractGrid
