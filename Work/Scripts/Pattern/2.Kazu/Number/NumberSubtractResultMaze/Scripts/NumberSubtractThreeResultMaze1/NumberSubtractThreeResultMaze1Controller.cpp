/*
 * Registers the controller of the three-number subtraction result maze as a platform component,
 * under its bare class name, without the namespace.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractResultMaze/Scripts/NumberSubtractThreeResultMaze1/NumberSubtractThreeResultMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractThreeResultMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeResultMaze1Controller, NumberSubtractThreeResultMaze1Controller);

}  // namespace MyProject::NumberSubtractThreeResultMaze1
