/*
 * Checks the task rows of both works against the group sizes and the room their screens have. Each
 * Check stops at the first bad row and throws a message with the table's path and the task's id.
 * UnitIndex turns a valid group size into a layout index.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Scripts/Common/NumberCountByTwoRows.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCountByTwo/Master/Generated/WorkNumberCountByTwoTaskMasters.h"

namespace MyProject::NumberCountByTwo {

int UnitIndex(int unit) {
    switch (unit) {
        case 2: return 0;
        case 5: return 1;
        case 10: return 2;
        default: throw Platform::ArgumentOutOfRangeException("group size " + std::to_string(unit) + " (2, 5 or 10)");
    }
}

namespace {
// Has to accept the same sizes as the switch in UnitIndex; a size allowed only here would pass the
// check and throw there.
bool IsUnit(int unit) { return unit == 2 || unit == 5 || unit == 10; }

// A template because the two row types are separate classes; all it needs from either is TaskId.
template <class Row>
[[noreturn]] void Fail(const std::string& path, const Row& row, const std::string& what) {
    throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
}
}  // namespace

void Check(const std::string& path, std::span<const WorkNumberCountByTwo1Master> rows, int panelCount) {
    for (const WorkNumberCountByTwo1Master& row : rows) {
        // This must come before the targets are tested: a group size of 0 would otherwise reach
        // the modulo below and divide by zero.
        if (!IsUnit(row.Unit())) Fail(path, row, "groups by " + std::to_string(row.Unit()) + ", not 2, 5 or 10");
        if (row.TotalCounts().empty()) Fail(path, row, "has no target");
        for (int target : row.TotalCounts()) {
            // With groups of 5, 15 passes and 12 fails with a remainder of 2. Zero has no
            // remainder, so it needs the explicit test.
            if (target <= 0 || target % row.Unit() != 0) Fail(path, row, "asks " + std::to_string(target) + ", no multiple of " + std::to_string(row.Unit()));
            // The limit itself is allowed: 6 panels of 5 can reach 30, but not 35.
            if (target > row.Unit() * panelCount)
                Fail(path, row, "asks " + std::to_string(target) + ", more than " + std::to_string(panelCount) + " panels of " + std::to_string(row.Unit()));
        }
    }
}

void Check(const std::string& path, std::span<const WorkNumberCountByTwo2Master> rows, int placeCount) {
    for (const WorkNumberCountByTwo2Master& row : rows) {
        // Empty lists are refused here, because the loops below would run zero times and let the
        // row through.
        if (row.BaseCounts().empty() || row.UnitCounts().empty()) Fail(path, row, "has no groups or no group size");
        for (int unit : row.UnitCounts())
            if (!IsUnit(unit)) Fail(path, row, "groups by " + std::to_string(unit) + ", not 2, 5 or 10");
        for (int groups : row.BaseCounts())
            if (groups < 1 || groups > placeCount) Fail(path, row, "lays " + std::to_string(groups) + " groups on " + std::to_string(placeCount) + " places");
    }
}

}  // namespace MyProject::NumberCountByTwo
