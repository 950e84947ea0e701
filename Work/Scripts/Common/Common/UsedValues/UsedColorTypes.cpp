/*
 * Passes single and multiple draws on to one UsedObjects that lasts for the run, so a new work
 * scene does not reset which colours were used.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
// Shared by all callers whatever list they pass, so draws from one list of colours can affect
// later draws from another that overlaps it.
struct Memory {
    UsedObjects<CommonSpriteColorType> usedObjects{"UsedColorTypes"};
};
}  // namespace

CommonSpriteColorType UsedColorTypes::UnusedElementAtRandom(std::span<const CommonSpriteColorType> colorTypes) {
    return PickerMemory::Run<Memory>().usedObjects.Get(colorTypes);
}
std::vector<CommonSpriteColorType> UsedColorTypes::UnusedElementsAtRandom(std::span<const CommonSpriteColorType> colorTypes, int count) {
    return PickerMemory::Run<Memory>().usedObjects.GetMultiple(colorTypes, count);
}

}  // namespace MyProject
