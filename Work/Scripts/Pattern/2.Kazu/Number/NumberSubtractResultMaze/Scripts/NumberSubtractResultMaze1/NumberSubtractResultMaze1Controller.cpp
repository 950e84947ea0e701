/*
 * Registers the controller of the two-number subtraction result maze as a platform component,
 * under the class name without its namespace.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractResultMaze1/NumberSubtractResultMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractResultMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractResultMaze1Controller, NumberSubtractResultMaze1Controller);

}  // namespace MyProject::NumberSubtractResultMaze1
