/*
 * Registers the controller of the subtraction maze up to a hundred as a platform component, from
 * inside the namespace that lets its name stand unqualified.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractUpToHundredMaze1/NumberSubtractUpToHundredMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractUpToHundredMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToHundredMaze1Controller, NumberSubtractUpToHundredMaze1Controller);

}  // namespace MyProject::NumberSubtractUpToHundredMaze1
