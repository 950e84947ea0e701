/*
 * Registers the controller of the subtraction maze with ten as a platform component, under its
 * class name without the namespace.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractTenMaze1/NumberSubtractTenMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractTenMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTenMaze1Controller, NumberSubtractTenMaze1Controller);

}  // namespace MyProject::NumberSubtractTenMaze1
