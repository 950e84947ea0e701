/*
 * Registers the controller of the subtraction maze up to nineteen as a platform component;
 * renaming the class means changing both macro arguments.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractUpToNineteenMaze1/NumberSubtractUpToNineteenMaze1Controller.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberSubtractUpToNineteenMaze1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractUpToNineteenMaze1Controller, NumberSubtractUpToNineteenMaze1Controller);

}  // namespace MyProject::NumberSubtractUpToNineteenMaze1
