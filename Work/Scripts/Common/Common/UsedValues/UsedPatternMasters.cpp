/*
 * Draws table rows as untyped pointers, which the header's templates cast back to the row type.
 * UsedPatternMasters keeps its used rows for the run, UsedPatternMasters2 for the scene, so a row
 * drawn through one is still unused for the other.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
struct Memory {
    UsedObjects<const void*> usedObjects{"UsedPatternMasters"};
};
struct Memory2 {
    UsedObjects<const void*> usedObjects{"UsedPatternMasters2"};
};
}  // namespace

const void* UsedPatternMasters::GetRow(const std::vector<const void*>& datas) { return PickerMemory::Run<Memory>().usedObjects.Get(datas); }
std::vector<const void*> UsedPatternMasters::GetRows(const std::vector<const void*>& datas, int count) {
    return PickerMemory::Run<Memory>().usedObjects.GetMultiple(datas, count);
}

const void* UsedPatternMasters2::GetRow(const std::vector<const void*>& patternMasters) {
    return PickerMemory::Scene<Memory2>().usedObjects.Get(patternMasters);
}

}  // namespace MyProject
