/*
 * Keeps two independent UsedValues pickers in the scene memory, one behind each class.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"

namespace MyProject {

namespace {
struct Memory {
    UsedValues usedValues{"UsedValuesStatic"};
};
// A type of its own, because PickerMemory is asked by type and sharing Memory would mix the two
// kinds of values.
struct Memory2 {
    UsedValues usedValues{"UsedValuesStatic2"};
};
}  // namespace

int UsedValuesStatic::Get(std::span<const int> values) { return PickerMemory::Scene<Memory>().usedValues.Get(values, -1); }
std::vector<int> UsedValuesStatic::GetMultiple(std::span<const int> values, int count) {
    // Both markers are -1, so 0 can be drawn here.
    return PickerMemory::Scene<Memory>().usedValues.GetMultiple(values, count, -1, -1);
}

int UsedValuesStatic2::Get(std::span<const int> values) { return PickerMemory::Scene<Memory2>().usedValues.Get(values, -1); }

}  // namespace MyProject
