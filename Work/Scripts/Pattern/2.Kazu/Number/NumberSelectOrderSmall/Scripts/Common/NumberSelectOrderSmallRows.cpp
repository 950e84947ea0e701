/*
 * Checks the number lists of two kinds of task row and throws at the first row that cannot be
 * used. The row type picks the overload: one tolerates repeated numbers, the other does not.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/Common/NumberSelectOrderSmallRows.h"
#include <set>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Master/Generated/WorkNumberSelectOrderSmallTaskMasters.h"

namespace MyProject::NumberSelectOrderSmallRows {

void Check(const std::string& path, std::span<const WorkNumberSelectOrderSmall1Master> rows) {
    // The set drops repeats before counting, so 3, 3, 5 passes with two values while 3, 3 fails.
    for (const WorkNumberSelectOrderSmall1Master& row : rows)
        if (std::set<int>(row.Numbers().begin(), row.Numbers().end()).size() < 2)
            throw Platform::InvalidDataException(path + " task " + std::to_string(row.TaskId()) + ": the numbers hold fewer than two different values");
}

void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) {
    // A set smaller than the list means a repeat, so here 3, 3, 5 fails. The size test also
    // catches empty and single-number lists, which have no repeats.
    for (const WorkNumberBeginnerPatternMaster& row : rows)
        if (row.Numbers().size() < 2 || std::set<int>(row.Numbers().begin(), row.Numbers().end()).size() != row.Numbers().size())
            throw Platform::InvalidDataException(path + " task " + std::to_string(row.TaskId()) + ": the numbers must be two or more different ones");
}

}  // namespace MyProject::NumberSelectOrderSmallRows
