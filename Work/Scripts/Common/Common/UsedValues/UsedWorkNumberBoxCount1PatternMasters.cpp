/*
 * Filters the rotated pattern table by count and draws from the matching rows with one picker for
 * the run. The picker compares row addresses, so two rotations of one pattern count as different
 * rows.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedWorkNumberBoxCount1PatternMasters.h"

#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
struct Memory {
    UsedObjects<const WorkNumberBoxCount1PatternMaster*> usedObjects{"UsedWorkNumberBoxCount1PatternMasters"};
};
}  // namespace

const WorkNumberBoxCount1PatternMaster* UsedWorkNumberBoxCount1PatternMasters::Get(int number) {
    std::vector<const WorkNumberBoxCount1PatternMaster*> rows;
    for (const WorkNumberBoxCount1PatternMaster& row : WorkNumberBoxCount1PatternMasterTable::RotatedAll()) {
        if (row.Count() == number) rows.push_back(&row);
    }
    return PickerMemory::Run<Memory>().usedObjects.Get(rows);
}

std::vector<const WorkNumberBoxCount1PatternMaster*> UsedWorkNumberBoxCount1PatternMasters::Get(std::span<const int> numbers) {
    std::vector<const WorkNumberBoxCount1PatternMaster*> out;
    // Each number is a separate draw: 3, 3 gives two different rows if at least two have count 3.
    // A number without rows throws, and the rows drawn before it stay used.
    for (int number : numbers) out.push_back(Get(number));
    return out;
}

}  // namespace MyProject
