/*
 * Draws shapes through one UsedObjects picker in the run memory, shared by the single and the
 * multiple draw. Too few usable shapes end in the picker's exception, so callers get no partial
 * list.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedShapeTypes.h"

#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject {

namespace {
struct Memory {
    UsedObjects<ShapeType> usedObjects{"UsedShapeTypes"};
};
}  // namespace

ShapeType UsedShapeTypes::UnusedElementAtRandom(std::span<const ShapeType> shapeTypes) { return PickerMemory::Run<Memory>().usedObjects.Get(shapeTypes); }
std::vector<ShapeType> UsedShapeTypes::UnusedElementsAtRandom(std::span<const ShapeType> shapeTypes, int count) {
    return PickerMemory::Run<Memory>().usedObjects.GetMultiple(shapeTypes, count);
}

}  // namespace MyProject
