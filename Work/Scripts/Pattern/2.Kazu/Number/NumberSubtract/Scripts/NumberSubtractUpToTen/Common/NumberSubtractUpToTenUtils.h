#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::NumberSubtractUpToTen {

// What a screen can show of a problem (its number line, say), with the words for the error.
struct ScreenRule {
    std::string name;
    std::function<bool(const WorkNumberSubtract1PatternMaster&)> fits;
};
// Any true fact with something to take from.
const ScreenRule& AnyFact();
// The number lines from 1 to 9: the left number and the result on it (a result of 0 has no numeral),
// or the left and the right number on it.
inline constexpr int kLineStart = 1;
inline constexpr int kLineEnd = 9;
const ScreenRule& ResultOnLine();
const ScreenRule& BothOnLine();

// Every result a task row may draw must have a problem of the table with a left number of the row
// that the screen can show; otherwise InvalidOperationException naming the table, the task and the result.
void CheckTasks(const std::vector<WorkNumberSubtractUpToTen1Master>& tasks, const std::string& tableName,
                const WorkNumberSubtract1PatternMasterTableObject& problems, const ScreenRule& rule);

// The task's row, a result not drawn yet in this work scene, and a random problem with that result, a
// left number of the row and one the screen can show (the rows checked beforehand).
const WorkNumberSubtract1PatternMaster& PickProblem(const WorkNumberSubtractUpToTen1MasterTableObject& tasks, const std::string& tableName,
                                                    const WorkNumberSubtract1PatternMasterTableObject& problems, int taskId, const ScreenRule& rule);

// The within-ten works' problem picker, stored as an asset (".uptoten.json") that names its two tables
// by resource path. Tables are read on first use and kept with the asset.
class NumberSubtractUpToTenUtils final : public Platform::Object {
public:
    NumberSubtractUpToTenUtils(std::string masterTable, std::string patternMasterTable);
    static std::shared_ptr<NumberSubtractUpToTenUtils> Parse(const std::string& text, const std::string& sourceName);

    // The task's row, a result not drawn yet in this work scene, and a random problem with that result,
    // a left number of the row and one the screen can show. Every row is checked against the rule on the
    // rule's first use, so bad data fails the first task, naming its row.
    const WorkNumberSubtract1PatternMaster& GetPatternMaster(const WorkMixPatternSetupData& setupData, const ScreenRule& rule = AnyFact()) const;

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    mutable std::shared_ptr<WorkNumberSubtractUpToTen1MasterTableObject> m_tasks;
    mutable std::shared_ptr<WorkNumberSubtract1PatternMasterTableObject> m_problems;
    mutable std::set<std::string> m_checkedRules;
};

// The work's step: InvalidOperationException when the template names no picker.
const WorkNumberSubtract1PatternMaster& PickPatternMaster(const Platform::AssetRef<NumberSubtractUpToTenUtils>& utils,
                                                          const WorkMixPatternSetupData& setupData, const ScreenRule& rule = AnyFact());

}  // namespace MyProject::NumberSubtractUpToTen
