/*
 * Walks the rows of a box-counting table and throws at the first one that breaks a rule, with the
 * table, row index and task id in the message. An empty table passes.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Scripts/Common/BasicNumberRows.h"

#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/BasicNumber/Master/Generated/Scripts/Runtime/WorkNumberBasicNumber3Master.h"

namespace MyProject::BasicNumberRows {

void Check(const std::string& table, const std::vector<WorkNumberBasicNumber3Master>& rows, int maxCount, int targetVoices) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WorkNumberBasicNumber3Master& row = rows[i];
        const std::string name = table + ": row " + std::to_string(i) + " (task id " + std::to_string(row.TaskId()) + ")";
        auto checkRange = [&](const std::vector<int>& counts, const char* what) {
            if (counts.empty()) throw MasterDataException(name + " has no " + what + " counts");
            for (int count : counts)
                if (count < 1 || count > maxCount)
                    throw MasterDataException(name + " has the " + what + " count " + std::to_string(count) + ", outside 1 to " + std::to_string(maxCount));
        };
        checkRange(row.StartCounts(), "start");
        checkRange(row.TargetCounts(), "target");
        // Voices are stored at target - 1, so a target of 10 needs at least 10 of them. The range
        // check above has already ruled out targets below 1.
        for (int target : row.TargetCounts())
            if (target > targetVoices) throw MasterDataException(name + " asks for " + std::to_string(target) + ", which the title has no voice for");
        // One differing pair is enough: starts 3 and 5 with target 3 pass through 5 to 3, while
        // start 3 with target 3 alone fails.
        bool anyPair = false;
        for (int start : row.StartCounts())
            for (int target : row.TargetCounts()) anyPair = anyPair || start != target;
        if (!anyPair) throw MasterDataException(name + " starts at the count it asks for, so the task is solved before a tap");
    }
}

}  // namespace MyProject::BasicNumberRows
