/*
 * Passes the layouts offered by the caller to a single UsedObjects record fetched from
 * PickerMemory, so separate calls draw on the same memory of what was already handed out.
 */
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"

#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
struct Memory {
    UsedObjects<const WorkGridMaze1PatternMaster*> usedGridPatternMasters{"UsedWorkGridMaze1PatternMaster"};
};
}  // namespace

const WorkGridMaze1PatternMaster* UsedWorkGridMaze1PatternMaster::Get(std::span<const WorkGridMaze1PatternMaster* const> gridPatternMasters) {
    return PickerMemory::Run<Memory>().usedGridPatternMasters.Get(gridPatternMasters);
}

}  // namespace MyProject
