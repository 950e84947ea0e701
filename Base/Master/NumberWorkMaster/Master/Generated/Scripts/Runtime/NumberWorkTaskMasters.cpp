/*
 * Expands the box patterns so that a rotatable one appears in several orientations, in the order
 * of the source rows. The expanded list is built once from the stored table and then shared.
 */
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"

namespace MyProject {

const std::vector<WorkNumberBoxCount1PatternMaster>& WorkNumberBoxCount1PatternMasterTable::RotatedAll() {
    static const std::vector<WorkNumberBoxCount1PatternMaster> rotated = Rotate(All());
    return rotated;
}

std::vector<WorkNumberBoxCount1PatternMaster> WorkNumberBoxCount1PatternMasterTable::Rotate(std::span<const WorkNumberBoxCount1PatternMaster> rows) {
    std::vector<WorkNumberBoxCount1PatternMaster> out;
    for (const WorkNumberBoxCount1PatternMaster& row : rows) {
        if (!row.IsRotate()) {
            out.push_back(row);
            continue;
        }
        // Turn 0 stands for the stored picture. With 2 rotatable rows and 1 fixed row the result
        // has 2 * 3 + 1 = 7 rows.
        for (int turns = 0; turns < 3; ++turns)
            out.emplace_back(MyProjectUtils::RotateClockwise(row.Sample(), turns), row.Count(), row.IsRotate());
    }
    return out;
}

}  // namespace MyProject
