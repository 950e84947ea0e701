/*
 * Registers NumberSubtractMaze1Controller as a component under its class name; its setup is inline
 * in the header.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMaze1/NumberSubtractMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractMaze1Controller, NumberSubtractMaze1Controller);

}  // namespace MyProject::NumberSubtractMaze1
