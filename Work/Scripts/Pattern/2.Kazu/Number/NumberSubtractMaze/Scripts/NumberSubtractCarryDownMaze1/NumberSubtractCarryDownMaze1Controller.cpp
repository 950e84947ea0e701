/*
 * Registers NumberSubtractCarryDownMaze1Controller with the platform's component registry under
 * its own class name and defines no behaviour.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractCarryDownMaze1/NumberSubtractCarryDownMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractCarryDownMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractCarryDownMaze1Controller, NumberSubtractCarryDownMaze1Controller);

}  // namespace MyProject::NumberSubtractCarryDownMaze1
