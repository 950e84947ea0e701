/*
 * Registers the controller of the three-number subtraction maze as a platform component; its
 * namespace is not part of the name.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractThreeMaze1/NumberSubtractThreeMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractThreeMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeMaze1Controller, NumberSubtractThreeMaze1Controller);

}  // namespace MyProject::NumberSubtractThreeMaze1
