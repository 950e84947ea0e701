/*
 * Registers the odd-one-out work; its setup and start are inherited from TapController.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/SameMove1/SameMove1Controller.h"

#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SameMove::SameMove1 {

PLATFORM_REGISTER_COMPONENT(SameMove1Controller, SameMove1Controller);

}  // namespace MyProject::SameMove::SameMove1
